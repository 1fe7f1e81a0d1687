#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tools/checkdata/Catalog.h"
#include "tools/checkdata/Faults.h"

namespace checkdata {

// The built asset folder: every file the game names is there, and every passenger frame
// the data names (with its highlight) is in one of the atlases' frame lists.
class AssetChecker {
public:
    static constexpr const char* MANIFEST = "assets/manifest.txt";
    static constexpr const char* ATLAS_LISTS = "tp/blocks*.plist";

    AssetChecker(std::filesystem::path built, Faults& faults) : built_(std::move(built)), faults_(faults) {}

    // The manifest's text: one path a line, relative to the built folder.
    void checkManifest(const std::string& manifest);
    // False, with nothing checked, when no frame list has been built yet.
    bool checkFrames(const Catalog& catalog);

private:
    bool readFrameLists(std::set<std::string>& names);
    void checkFrame(const std::set<std::string>& names, const std::string& frame, const Place& place);

    std::filesystem::path built_;
    Faults& faults_;
};

}  // namespace checkdata
