#pragma once

#include <vector>

#include "game/round/RoundData.h"

namespace engine {
class Node;
}
class CarGrid;
class ComboBook;
class ScoreKeeper;
class StageManager;

// The three achievement stars under the header, won and lost live, and the clear verdict
// with its write-back to the save data. A slot shows a won star as its child
// "AchieveStar"; nothing else records the stars.
class StarSlots {
public:
    // The stars stand on `round` and judge the station's goals on what the others keep.
    StarSlots(engine::Node& round, const StageEntry& stage, const ScoreKeeper& scores, const CarGrid& grid,
              const ComboBook& combos, StageManager& stages);

    void showStars();
    void achieveScore();
    void removeAchieveScore();
    void achieveRideRate();
    void removeAchieveRideRate();
    void achievePackedVehicle();
    void achieveCombo();
    void removeAchieveCombo();
    bool isClear() const;
    void updateStageData();
    bool hasStar(int achievement) const;

private:
    engine::Node* slot(int achievement) const;
    int type(int achievement) const;
    int target(int achievement) const;
    void win(int achievement);
    void lose(int achievement);
    // Whether the combo table's entry `index` stands in the round.
    bool comboStands(int index) const;
    // Win (or lose) each star of `conditionType` whose test says so.
    template <class Test>
    void forEachOfType(int conditionType, bool lit, Test test);

    engine::Node& round_;
    const StageEntry& stage_;
    const ScoreKeeper& scores_;
    const CarGrid& grid_;
    const ComboBook& combos_;
    StageManager& stages_;
};
