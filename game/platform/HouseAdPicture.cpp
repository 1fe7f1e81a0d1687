/*
 * Turns picture file names into cache paths and writes, checks, deletes and trims the pictures
 * behind them. Saving and examining take the same steps in the same order: header check, payment
 * in pixels, decoding, so the costly decode is reached only by a picture whose header passed and
 * whose pixels were paid for. The PixelBudget belongs to the caller, and what one call spends is
 * missing for the next. cachePath decides which names count as cache files, both for a new picture
 * and for what trimming finds in the folder; the other methods use the path they get as it is.
 */
#include "game/platform/HouseAdPicture.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"
#include "engine/media/PictureCheck.h"

using namespace engine;

namespace {

// The empty name goes first because front() needs a character. No path separator is in the set and
// ".." falls to the leading-dot rule, so an accepted name cannot point outside the folder.
bool isPlainName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_' || c == '.';
    });
}

// The size test comes first: without it text.size() - end.size() would wrap around for a text
// shorter than the ending.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Screenshots are the only pictures the game itself writes there.
bool isGameOwnPicture(const std::string& name) { return name.rfind("screenshot-", 0) == 0; }

}  // namespace

std::string HouseAdPicture::cachePath(const std::string& fileName) {
    if (!isPlainName(fileName) || isGameOwnPicture(fileName)) return "";
    // The comparison is case-sensitive, so "ad.PNG" is refused.
    if (!endsWith(fileName, ".png") && !endsWith(fileName, ".jpg")) return "";
    const std::string& folder = FileUtils::getInstance()->getWritablePath();
    // The two are joined with nothing between them, so the folder must end in a separator. An
    // empty folder gives "" rather than a name relative to the current directory.
    return folder.empty() ? "" : folder + fileName;
}

namespace {

// The picture's header, when it passes the check; else nothing, with the reason logged. The
// size is read from the header, before a pixel is decoded.
std::optional<PictureCheck::Header> checkedHeader(const std::vector<uint8_t>& bytes, const std::string& path) {
    std::string error;
    const std::optional<PictureCheck::Header> header = PictureCheck::check(
        bytes, path, &error, int64_t{HouseAdPicture::MAX_SIDE} * HouseAdPicture::MAX_SIDE);
    // The pixel limit alone would let a long strip through: 4096 x 1024 is 4,194,304 pixels, just
    // as 2048 x 2048 is. Hence each side is tested too.
    if (header && (header->width > HouseAdPicture::MAX_SIDE || header->height > HouseAdPicture::MAX_SIDE))
        error = "larger than 2048 x 2048";
    // The text in `error` also serves as the flag for an oversized side, where a header is present
    // but must still be refused.
    if (!header || !error.empty()) {
        log("house ad picture refused: %s", error.c_str());
        return std::nullopt;
    }
    return header;
}

// Whether the launch's pixels cover decoding that picture; spent when they do.
bool spendPixels(const PictureCheck::Header& header, const std::string& path, PixelBudget& pixels) {
    if (pixels.spend(int64_t{header.width} * header.height)) return true;
    log("house ad picture refused: %s, %d x %d pixels, is beyond this launch's %lld decoded pixels",
        path.c_str(), header.width, header.height, static_cast<long long>(pixels.total()));
    return false;
}

std::optional<Image> decoded(const std::vector<uint8_t>& bytes, const std::string& path) {
    std::string error;
    std::optional<Image> image = decodeImage(bytes, path, &error);
    if (!image) log("house ad picture not decoded: %s", error.c_str());
    return image;
}

}  // namespace

// A file that cannot be read counts as Damaged, like one with a bad header. BeyondBudget says
// nothing about the file. Pixels spent on a picture that then fails to decode are not given back.
HouseAdPicture::Verdict HouseAdPicture::examine(const std::string& path, PixelBudget& pixels) {
    const std::optional<std::vector<uint8_t>> bytes = FileUtils::getInstance()->getDataFromFile(path);
    const std::optional<PictureCheck::Header> header = bytes ? checkedHeader(*bytes, path) : std::nullopt;
    if (!header) return Verdict::Damaged;
    if (!spendPixels(*header, path, pixels)) return Verdict::BeyondBudget;
    return decoded(*bytes, path) ? Verdict::Usable : Verdict::Damaged;
}

void HouseAdPicture::drop(const std::string& path) {
    std::error_code failed;
    // With the error code the call does not throw, and it returns false when there was nothing to
    // delete, so the log names only files really removed.
    if (std::filesystem::remove(path, failed)) log("house ad picture dropped: %s", path.c_str());
}

void HouseAdPicture::trimCache(const std::set<std::string>& named) {
    struct Cached {
        bool named;
        std::filesystem::file_time_type written;
        uintmax_t bytes;
        std::string path;
    };
    std::vector<Cached> cached;
    std::error_code failed;
    const std::string& folder = FileUtils::getInstance()->getWritablePath();
    // A folder that cannot be opened sets the error code and yields no entries, so nothing is
    // trimmed.
    for (const auto& entry : std::filesystem::directory_iterator(folder, failed)) {
        // Passing each name through cachePath skips screenshots, temporary files and foreign
        // names, and builds the path the same way as the ones in `named`, which are compared as
        // text.
        const std::string path = cachePath(entry.path().filename().string());
        if (path.empty() || !entry.is_regular_file(failed)) continue;
        cached.push_back(
            {named.count(path) > 0, entry.last_write_time(failed), entry.file_size(failed), path});
    }
    // The first to go come first.
    std::sort(cached.begin(), cached.end(), [](const Cached& a, const Cached& b) {
        // false sorts before true, so unnamed pictures lead, older ones first; the path settles
        // equal times.
        return std::tie(a.named, a.written, a.path) < std::tie(b.named, b.written, b.path);
    });
    uintmax_t bytes = 0;
    for (const Cached& c : cached) bytes += c.bytes;
    // cached.size() - i is the number still kept. With 70 small pictures, i runs from 0 to 5 and
    // stops at 6, where 64 are left.
    for (size_t i = 0; i < cached.size() && (cached.size() - i > MAX_CACHED || bytes > MAX_CACHE_BYTES);
         ++i) {
        drop(cached[i].path);
        bytes -= cached[i].bytes;
    }
}

// What lands on disk is the decoded image written anew, not the bytes received.
bool HouseAdPicture::save(const std::vector<uint8_t>& bytes, const std::string& path, PixelBudget& pixels) {
    const std::optional<PictureCheck::Header> header = checkedHeader(bytes, path);
    const std::optional<Image> image =
        header && spendPixels(*header, path, pixels) ? decoded(bytes, path) : std::nullopt;
    if (!image) return false;
    // For "ad.png" the temporary file is ".ad.png.part.png" in the same folder, so the rename does
    // not have to cross file systems.
    const std::filesystem::path target(path);
    // The temporary name keeps the extension the writer reads and starts with a dot, which
    // no cached name may.
    const std::filesystem::path partial =
        target.parent_path() / ("." + target.filename().string() + ".part" + target.extension().string());
    std::error_code failed;
    // The rename runs only after a successful write; the comma then makes its error code the value
    // tested.
    if (!writeImage(*image, partial.string()) || (std::filesystem::rename(partial, target, failed), failed)) {
        std::filesystem::remove(partial, failed);
        log("house ad picture not written: %s", path.c_str());
        return false;
    }
    return true;
}
