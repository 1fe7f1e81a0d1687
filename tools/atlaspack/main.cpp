// atlas-pack: packs PNG frames into one encrypted atlas and its frame list.
//   atlas-pack [--key-file FILE] --out-dir DIR --name tp/blocks0 INPUT...
// INPUT is a PNG file or a folder whose PNG files are taken in name order; each frame is
// named after its file. Writes DIR/NAME.plist and DIR/NAME.pvr.ccz.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "engine/core/FileUtils.h"
#include "engine/core/Plist.h"
#include "engine/media/AtlasContainer.h"
#include "engine/media/FrameList.h"
#include "engine/media/ImageCodec.h"
#include "tools/atlaspack/ShelfPacker.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Free pixels between neighbouring frames, which keep filtered sampling at one frame's edge from
// reaching into the next.
constexpr int PADDING = 2;

// Thrown by the steps below to end the run; main prints the message to stderr and returns 1.
struct Failure {
    std::string message;
};

// The key file has a default set at build time; the other three must be given on the command line.
struct Options {
    std::string keyFile = TSUMEKOMI_DEFAULT_KEY_FILE;
    std::string outDir;
    std::string name;
    std::vector<std::string> inputs;
};

struct Frame {
    std::string name;
    Image image;
};

const char* const USAGE = "usage: atlas-pack [--key-file FILE] --out-dir DIR --name NAME INPUT...";

// Goes through the arguments once, taking an option's value with `++i`. An option in last place
// has no value, so it falls through to the "--" branch and is reported as incomplete. A repeated
// option replaces the earlier value, while inputs add up in the order given.
Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--key-file" && hasValue) {
            options.keyFile = argv[++i];
        } else if (arg == "--out-dir" && hasValue) {
            options.outDir = argv[++i];
        } else if (arg == "--name" && hasValue) {
            options.name = argv[++i];
        } else if (arg.starts_with("--")) {
            throw Failure{"unknown or incomplete option " + arg + "\n" + USAGE};
        } else {
            options.inputs.push_back(arg);
        }
    }
    if (options.outDir.empty() || options.name.empty() || options.inputs.empty()) throw Failure{USAGE};
    // The name becomes part of paths: keep it a plain relative one.
    static const std::regex safeName("[A-Za-z0-9_-]+(/[A-Za-z0-9_-]+)*");
    // The whole name must match: "tp/blocks0" passes, while "../x", "/x", "a//b" and "a.b" do not,
    // because dots and empty parts are excluded.
    if (!std::regex_match(options.name, safeName)) throw Failure{"bad atlas name \"" + options.name + "\""};
    return options;
}

// The first line that is not a comment: four 32-bit parts in hexadecimal.
AtlasKey::Bytes readKeyFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw Failure{"cannot read the key file " + path};
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        static const std::regex parts(
            "\\s*([0-9a-fA-F]{8})\\s+([0-9a-fA-F]{8})\\s+([0-9a-fA-F]{8})\\s+([0-9a-fA-F]{8})\\s*");
        std::smatch m;
        // The first line with content decides. If it does not match, the loop ends in the failure
        // below and later lines are not tried.
        if (!std::regex_match(line, m, parts)) break;
        // Group 0 is the whole match, so the parts are 1 to 4. Eight hexadecimal digits reach at
        // most FFFFFFFF, which fits in 32 bits.
        auto part = [&](int i) { return static_cast<uint32_t>(std::stoul(m[i].str(), nullptr, 16)); };
        return AtlasKey::fromParts(part(1), part(2), part(3), part(4));
    }
    throw Failure{"the key file " + path + " holds no line of four 8-digit hexadecimal parts"};
}

// Judges by the extension alone, in either case, so "A.PNG" counts; the content is tested when the
// frame is decoded.
bool isPng(const fs::path& path) {
    std::string ext = path.extension().string();
    // The parameter is unsigned because tolower is undefined for negative values other than EOF.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".png";
}

// Keeps the order of the command line, with a folder's files sorted in its place. Subfolders are
// not entered.
std::vector<fs::path> collectInputs(const std::vector<std::string>& inputs) {
    std::vector<fs::path> files;
    for (const fs::path input : inputs) {
        std::error_code ec;
        // With an error code, a path that does not exist answers false instead of throwing, and
        // ends in the Failure below.
        if (fs::is_directory(input, ec)) {
            std::vector<fs::path> found;
            for (const auto& entry : fs::directory_iterator(input)) {
                if (entry.is_regular_file() && isPng(entry.path())) found.push_back(entry.path());
            }
            // Directory iteration has no fixed order; sorting gives the packer the same frame
            // order on each run.
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        } else if (fs::is_regular_file(input, ec) && isPng(input)) {
            files.push_back(input);
        } else {
            throw Failure{"no PNG file or folder " + input.string()};
        }
    }
    // A folder without PNG files passes the loop, so emptiness is tested here.
    if (files.empty()) throw Failure{"no PNG frames to pack"};
    return files;
}

std::vector<Frame> loadFrames(const std::vector<fs::path>& files) {
    std::vector<Frame> frames;
    std::set<std::string> names;
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        // The frame name is the file name without its folder, so a/x.png and b/x.png would clash
        // in the list. The same file given twice stops here too.
        if (!names.insert(name).second) throw Failure{"two frames are named " + name};
        // An absolute path does not depend on where FileUtils looks for relative names.
        const auto bytes = FileUtils::getInstance()->getDataFromFile(fs::absolute(file).string());
        auto image = bytes ? decodeImage(*bytes, file.string()) : std::nullopt;
        // Reached both when the file cannot be read and when its bytes are no image.
        if (!image) throw Failure{"cannot decode " + file.string()};
        frames.push_back({name, std::move(*image)});
    }
    return frames;
}

// Copies a frame into the atlas row by row, at 4 bytes a pixel. In an atlas 100 pixels wide, left
// 10 and top 2 start at byte (2 * 100 + 10) * 4 = 840. Bounds are not checked: the frame must lie
// inside the atlas, which the packing's size ensures.
void blit(const Image& frame, Image& atlas, int left, int top) {
    const size_t row = static_cast<size_t>(frame.width) * 4;
    for (int y = 0; y < frame.height; ++y) {
        std::copy_n(&frame.pixels[y * row], row,
                    &atlas.pixels[((top + y) * static_cast<size_t>(atlas.width) + left) * 4]);
    }
}

// Packs the frames, copies them into one image and writes the image and its list. Frames, sizes
// and places share one index, so their order must not change between the steps.
void writeAtlas(const Options& options, const std::vector<Frame>& frames, const AtlasKey::Bytes& key) {
    std::vector<atlaspack::FrameSize> sizes;
    for (const Frame& f : frames) sizes.push_back({f.image.width, f.image.height});
    const auto packing = atlaspack::ShelfPacker(PADDING).pack(sizes, AtlasContainer::MAX_SIDE);
    if (!packing) throw Failure{"the frames do not fit in one atlas"};

    Image atlas(packing->width, packing->height);
    FrameList list;
    // The texture name keeps the folder part, such as "tp/blocks0.pvr.ccz", so it is relative to
    // the output folder and not to the list.
    list.texture = options.name + ".pvr.ccz";
    for (size_t i = 0; i < frames.size(); ++i) {
        const auto [x, y] = packing->places[i];
        blit(frames[i].image, atlas, x, y);
        list.frames.push_back({frames[i].name, Rect(static_cast<float>(x), static_cast<float>(y),
                                                    static_cast<float>(frames[i].image.width),
                                                    static_cast<float>(frames[i].image.height))});
    }
    const fs::path base = fs::path(options.outDir) / options.name;
    std::error_code ec;
    // The name may hold folders of its own. An error is not examined here, since a missing folder
    // makes the write below fail.
    fs::create_directories(base.parent_path(), ec);
    const FileUtils& files = *FileUtils::getInstance();
    // The texture is written first, and if that fails the list is not written, so no new list
    // appears without its texture.
    if (!files.writeDataToFile(AtlasContainer::seal(atlas, key), base.string() + ".pvr.ccz") ||
        !files.writeStringToFile(plist::toXml(list.toValue()), base.string() + ".plist")) {
        throw Failure{"cannot write " + base.string() + ".*"};
    }
    std::printf("atlas-pack: %s: %zu frames in %d x %d\n", options.name.c_str(), frames.size(), atlas.width,
                atlas.height);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = parseOptions(argc, argv);
        // The key is read before the images, so a bad key file ends the run before any decoding.
        const AtlasKey::Bytes key = readKeyFile(options.keyFile);
        writeAtlas(options, loadFrames(collectInputs(options.inputs)), key);
        return 0;
    } catch (const Failure& failure) {
        std::fprintf(stderr, "atlas-pack: %s\n", failure.message.c_str());
        return 1;
    }
}
