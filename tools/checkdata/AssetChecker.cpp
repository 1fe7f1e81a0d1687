/*
 * Compares the built asset folder with what the game data names and adds mismatches to the shared
 * Faults list instead of stopping at the first. The manifest is checked line by line. For frames,
 * the names from the atlas lists are first gathered into one set, in which the catalog's frames,
 * the rare frame and their highlights are then looked up. The catalog must have been read before
 * that.
 */
#include "tools/checkdata/AssetChecker.h"

#include <algorithm>
#include <regex>
#include <sstream>

#include "engine/core/FileUtils.h"
#include "engine/core/Plist.h"
#include "engine/media/FrameList.h"
#include "tools/checkdata/GameFacts.h"

namespace checkdata {

namespace fs = std::filesystem;

namespace {

// A manifest line may only name a file inside the folder.
bool isInside(const fs::path& path) {
    // Compares whole path components, so "a/../b" is refused while "a..b" is accepted.
    return !path.empty() && path.is_relative() && std::ranges::none_of(path, [](const fs::path& p) { return p == ".."; });
}

// Expects a name ending in ".png" and replaces those four characters: "p0_w1_h2.png" gives
// "p0_w1_h2_lgt.png".
std::string highlightOf(const std::string& frame) { return frame.substr(0, frame.size() - 4) + "_lgt.png"; }

}  // namespace

void AssetChecker::checkManifest(const std::string& manifest) {
    std::istringstream lines(manifest);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        const fs::path path(line);
        const Place place = Place{MANIFEST}.atKey(line);
        if (!isInside(path)) {
            faults_.add(place, "is not a path inside the asset folder");
        } else if (!fs::is_regular_file(built_ / path)) {
            faults_.add(place, "missing from " + built_.string());
        }
    }
}

// The result tells whether a list file was found, not whether it could be read. A broken list is
// reported and skipped, so its frames then count as missing.
bool AssetChecker::readFrameLists(std::set<std::string>& names) {
    static const std::regex listName(R"(blocks\d+\.plist)");
    const fs::path folder = built_ / "tp";
    std::vector<fs::path> lists;
    std::error_code error;
    // With an error code, a missing folder gives an empty loop, and so the result false.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (std::regex_match(entry.path().filename().string(), listName)) lists.push_back(entry.path());
    }
    // Sorted so that faults come in the same order on each run.
    std::ranges::sort(lists);
    for (const fs::path& file : lists) {
        const Place place{"tp/" + file.filename().string()};
        auto bytes = engine::FileUtils::getInstance()->getDataFromFile(file.string());
        std::string reason;
        auto root = bytes ? engine::plist::parse(*bytes, &reason) : std::nullopt;
        auto frames = root ? engine::FrameList::fromValue(*root, &reason) : std::nullopt;
        if (!frames) {
            faults_.add(place, "is no frame list: " + reason);
            continue;
        }
        for (const auto& f : frames->frames) names.insert(f.name);
    }
    return !lists.empty();
}

bool AssetChecker::checkFrames(const Catalog& catalog) {
    std::set<std::string> names;
    if (!readFrameLists(names)) return false;
    for (const auto& p : catalog.entries()) {
        // An entry that could not be read has no frame name to look up.
        if (!p) continue;
        const Place place = Place{Catalog::FILE}.atEntry(p->number).atKey("image_filename");
        checkFrame(names, p->frame, place);
        checkFrame(names, highlightOf(p->frame), place);
    }
    const std::string rare(facts::RARE_FRAME);
    checkFrame(names, rare, Place{"the rare passenger"});
    checkFrame(names, highlightOf(rare), Place{"the rare passenger"});
    return true;
}

void AssetChecker::checkFrame(const std::set<std::string>& names, const std::string& frame, const Place& place) {
    if (!names.contains(frame)) faults_.add(place, "frame \"" + frame + "\" is in no atlas (" + ATLAS_LISTS + ")");
}

}  // namespace checkdata
