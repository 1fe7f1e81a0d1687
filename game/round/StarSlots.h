#pragma once

#include <vector>

#include "game/round/RoundData.h"

namespace engine {
class Node;
}
class GameScene;

// The three achievement stars under the header, won and lost live, and the clear verdict
// with its write-back to the save data. A slot shows a won star as its child
// "AchieveStar"; nothing else records the stars.
class StarSlots {
public:
    explicit StarSlots(GameScene& scene);

    void showStars();
    void achieveScore();
    void removeAchieveScore();
    void achieveRideRate();
    void removeAchieveRideRate();
    void achievePackedVehicle();
    void achieveCombo();
    void removeAchieveCombo();
    bool isClear() const;
    // The verdict of clear conditions on a round's score and car tallies.
    static bool judge(const std::vector<ConditionRecord>& conditions, int score, const std::vector<CarTally>& tallies);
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

    GameScene& scene_;
};
