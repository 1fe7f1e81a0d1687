// check-data: checks the game's data and built assets; one line per fault, exit 1 on any.
//   check-data [ASSET_DIR] [--sources DIR]
// ASSET_DIR is the built folder the game reads (default: the build's assets); DIR holds
// the asset sources (default: the repository's assets/).
#include <cstdio>
#include <string>

#include "tools/checkdata/DataChecker.h"

int main(int argc, char** argv) {
    checkdata::Folders folders{TSUMEKOMI_ASSET_DIR, TSUMEKOMI_ASSET_SOURCES};
    bool builtGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--sources" && i + 1 < argc) {
            folders.sources = argv[++i];
        } else if (!arg.starts_with("-") && !builtGiven) {
            folders.built = arg;
            builtGiven = true;
        } else {
            std::fprintf(stderr, "usage: check-data [ASSET_DIR] [--sources DIR]\n");
            return 2;
        }
    }
    checkdata::DataChecker checker(folders);
    checker.checkData();
    checker.checkProofs();
    checker.checkAssets();
    for (const auto& note : checker.notes()) std::printf("check-data: note: %s\n", note.c_str());
    for (const auto& fault : checker.faults().messages()) std::fprintf(stderr, "%s\n", fault.c_str());
    if (!checker.faults().empty()) {
        std::fprintf(stderr, "check-data: %zu faults\n", checker.faults().messages().size());
        return 1;
    }
    std::printf("check-data: all data and assets check out\n");
    return 0;
}
