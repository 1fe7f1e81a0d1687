/*
 * Runs the data, asset and proof checks over the built and source folders and gathers their
 * results in one fault list. `checkData` reads the catalogue first, because the combos, block
 * sets, stages and drawings are judged against it. A file that cannot be read becomes a fault and
 * the run goes on with the next. `checkAssets` uses the catalogue left by `checkData`, while
 * `checkProofs` loads its combo table afresh through the game's own reader.
 */
#include "tools/checkdata/DataChecker.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Plist.h"
#include "game/data/BlockSets.h"
#include "game/data/DataFileReader.h"
#include "game/play/RoundProof.h"
#include "game/play/RoundReplay.h"
#include "tools/checkdata/AssetChecker.h"
#include "tools/checkdata/BlockTextChecker.h"
#include "tools/checkdata/GameFacts.h"
#include "tools/checkdata/ShapeSheetChecker.h"
#include "tools/checkdata/StageChecker.h"
#include "tools/checkdata/TutorialChecker.h"

namespace checkdata {

namespace fs = std::filesystem;
using engine::Value;

namespace {

// The sources' names as the fault lines show them ("assets/shapes.md").
constexpr std::string_view SOURCES_PREFIX = "assets/";

}  // namespace

// Made absolute once, so a later change of the working directory does not move the folders.
DataChecker::DataChecker(const Folders& folders)
    : folders_{fs::absolute(folders.built), fs::absolute(folders.sources)} {}

std::optional<Value> DataChecker::readPlist(const std::string& name) {
    auto bytes = engine::FileUtils::getInstance()->getDataFromFile((folders_.built / name).string());
    if (!bytes) {
        faults_.add(Place{name}, "missing from " + folders_.built.string());
        return std::nullopt;
    }
    // The size is tested before parsing, so an oversized file never reaches the parser. A file of
    // exactly the limit is accepted.
    if (bytes->size() > DataFileReader::MAX_FILE_BYTES) {
        faults_.add(Place{name},
                    "is larger than " + std::to_string(DataFileReader::MAX_FILE_BYTES) + " bytes");
        return std::nullopt;
    }
    std::string reason;
    auto root = engine::plist::parse(*bytes, &reason);
    if (!root) faults_.add(Place{name}, "is no property list: " + reason);
    return root;
}

std::optional<std::string> DataChecker::readSource(const std::string& name, bool required) {
    // The prefix is cut off by length without being compared, so `name` must start with it:
    // "assets/shapes.md" becomes "shapes.md" in the sources folder.
    const fs::path path = folders_.sources / name.substr(SOURCES_PREFIX.size());
    auto text = engine::FileUtils::getInstance()->getStringFromFile(path.string());
    // When `required` is false the caller gets nothing and no fault is added, so the caller has to
    // report the absence itself.
    if (!text && required) faults_.add(Place{name}, "missing from " + folders_.sources.string());
    return text;
}

void DataChecker::checkData() {
    // A catalogue that cannot be read is replaced by an empty array. `read` then also reports 0
    // passengers, and the checks below run against a catalogue in which no number is valid.
    catalog_.read(readPlist(Catalog::FILE).value_or(Value(engine::ValueVector{})), faults_);
    if (auto root = readPlist(ComboTableChecker::FILE)) combos_.read(*root, catalog_, faults_);
    if (auto root = readPlist(BlockSets::FILE)) sets_.read(*root, catalog_, faults_);
    checkStages();
    if (auto root = readPlist(BlockTextChecker::FILE)) {
        // Not required here, because `check` itself reports a missing copy; requiring it would
        // give two faults for one file.
        BlockTextChecker(faults_).check(*root, readSource(BlockTextChecker::CODE_FILE, false));
    }
    if (auto text = readSource(ShapeSheetChecker::FILE, true)) ShapeSheetChecker(faults_).check(*text, catalog_);
}

void DataChecker::checkStages() {
    // One checker serves the four lines and the tutorial. It is built after the catalogue, block
    // sets and combos have been read, and what `checkTutorial` returns goes straight on to
    // `TutorialChecker`.
    StageChecker stages(catalog_, sets_, combos_, faults_);
    for (const auto& line : facts::LINES) {
        const std::string file(line.file);
        if (auto root = readPlist(file)) stages.checkLine(*root, file, line.stations);
    }
    const std::string tutorial(facts::TUTORIAL_FILE);
    if (auto root = readPlist(tutorial)) {
        TutorialChecker(catalog_, sets_, faults_).check(stages.checkTutorial(*root, tutorial, facts::TUTORIAL_STATIONS));
    }
}

void DataChecker::checkProofs() {
    // The round's readers look the data up by name, in the built folder.
    engine::FileUtils& files = *engine::FileUtils::getInstance();
    // `FileUtils` is one shared instance, so its search paths are saved here and put back after
    // the loop; otherwise later lookups by name would go on using the built folder alone.
    const std::vector<std::string> searched = files.getSearchPaths();
    files.setSearchPaths({folders_.built.string() + "/"});
    const ComboTable combos = ComboTable::read(ComboTable::FILE);
    // The leading colons pick the game's `BlockSets`; without them the name would mean the
    // checker's class in this namespace.
    const RoundReplay replay(combos, ::BlockSets::LINES);
    for (int line = 0; line < static_cast<int>(facts::LINES.size()); ++line) {
        // Lines and stations count from 0, so the first line runs from 0 to 22, and the four lines
        // give 84 proofs.
        for (int station = 0; station < facts::LINES[static_cast<size_t>(line)].stations; ++station) {
            const std::string name = RoundProof::fileOf(line, station);
            const std::string problem =
                RoundProof::problemOf((folders_.built / name).string(), line, station, replay);
            if (!problem.empty()) faults_.add(Place{name}, problem);
        }
    }
    files.setSearchPaths(searched);
}

void DataChecker::checkAssets() {
    AssetChecker assets(folders_.built, faults_);
    if (auto manifest = readSource(AssetChecker::MANIFEST, true)) assets.checkManifest(*manifest);
    // False means that no frame list exists yet. That becomes a note, so a folder without atlases
    // does not fail for this reason.
    if (!assets.checkFrames(catalog_)) {
        notes_.push_back(std::string("the atlases are not built yet (") + AssetChecker::ATLAS_LISTS +
                         "): passenger frames not checked");
    }
}

}  // namespace checkdata
