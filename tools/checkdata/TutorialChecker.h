#pragma once

#include <span>
#include <vector>

#include "tools/checkdata/BlockSets.h"
#include "tools/checkdata/Catalog.h"
#include "tools/checkdata/Faults.h"
#include "tools/checkdata/StageChecker.h"

namespace checkdata {

// What the training rounds' script needs of their two stations: its own block set, a car
// that takes the passengers it serves, and the combo lesson's two passengers side by side
// (that they form a combo is the combo table's own check).
class TutorialChecker {
public:
    TutorialChecker(const Catalog& catalog, const BlockSets& sets, Faults& faults);

    void check(const std::vector<Station>& stations);

private:
    void checkStation(const Station& station, int round);
    void checkScript(const Station& station, std::span<const int> script);
    void checkComboLesson(const Station& station);

    const Catalog& catalog_;
    const BlockSets& sets_;
    Faults& faults_;
};

}  // namespace checkdata
