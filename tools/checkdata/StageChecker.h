#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "tools/checkdata/BlockSets.h"
#include "tools/checkdata/Catalog.h"
#include "tools/checkdata/ComboTableChecker.h"
#include "tools/checkdata/Faults.h"

namespace checkdata {

class StrictMap;

// One station as the round reads it.
struct Station {
    Place place;
    std::string name;
    int columns = 0;
    int rows = 0;
    std::vector<int> blockTable;
};

// The stage files: the form every reader relies on, and that every round a station can
// draw has passengers to serve and stars that can be won.
class StageChecker {
public:
    StageChecker(const Catalog& catalog, const BlockSets& sets, const ComboTableChecker& combos, Faults& faults);

    // A line's file; its entries are returned for further checks (those that read).
    std::vector<Station> checkLine(const engine::Value& root, const std::string& file, int stations);
    std::vector<Station> checkTutorial(const engine::Value& root, const std::string& file, int stations);

private:
    struct Kind {
        const std::vector<BlockSets::Set>& sets;
        bool needsTime;
    };

    std::vector<Station> checkFile(const engine::Value& root, const std::string& file, int stations, const Kind& kind);
    std::optional<Station> checkEntry(const engine::Value& value, const Place& place, const Kind& kind);
    void checkName(const StrictMap& entry);
    std::vector<int> checkBlockTable(const StrictMap& entry, int columns, int rows, const Kind& kind);
    // The score a station asks to clear, if it asks one.
    std::optional<int> checkClearConditions(const StrictMap& entry);
    // scoreToClear: set where star 1 must ask more (the four lines).
    void checkAchievements(const StrictMap& entry, const Station* station, const Kind& kind,
                           std::optional<int> scoreToClear);
    void checkTarget(int type, std::optional<int> target, const Place& place);
    void checkComboStar(int index, const Place& place, const Station& station, const Kind& kind);
    void checkNamesAreUnique(const std::vector<Station>& stations);

    const Catalog& catalog_;
    const BlockSets& sets_;
    const ComboTableChecker& combos_;
    Faults& faults_;
};

}  // namespace checkdata
