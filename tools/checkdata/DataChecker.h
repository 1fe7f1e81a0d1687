#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "tools/checkdata/BlockSets.h"
#include "tools/checkdata/Catalog.h"
#include "tools/checkdata/ComboTableChecker.h"
#include "tools/checkdata/Faults.h"

namespace checkdata {

// The two folders the checker reads: the built asset folder the game reads (data plists,
// atlases, every named file) and the asset sources (manifest, shapes, the C++ text list).
struct Folders {
    std::filesystem::path built;
    std::filesystem::path sources;
};

class DataChecker {
public:
    explicit DataChecker(const Folders& folders);

    // The data plists and what is kept in step with them (texts, shape drawings).
    void checkData();
    // Every file of the manifest and every passenger frame in the atlases; needs checkData
    // first for the frames.
    void checkAssets();

    // Every station's proof in the built folder: the station's recording, playing back on the
    // built data to all three stars.
    void checkProofs();

    const Faults& faults() const { return faults_; }
    // Lines about checks that could not run yet (not faults).
    const std::vector<std::string>& notes() const { return notes_; }

private:
    std::optional<engine::Value> readPlist(const std::string& name);
    std::optional<std::string> readSource(const std::string& name, bool required);
    void checkStages();

    Folders folders_;
    Faults faults_;
    std::vector<std::string> notes_;
    Catalog catalog_;
    ComboTableChecker combos_;
    BlockSets sets_;
};

}  // namespace checkdata
