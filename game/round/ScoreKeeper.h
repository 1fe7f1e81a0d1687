#pragma once

#include <functional>
#include <vector>

#include "game/round/RoundData.h"

namespace engine {
class Node;
}
class BlockObj;
class StageManager;

// The round's score, its full cars and the tally of each car that leaves, by the rules of
// Scoring; the score shows in the header and the two counters under it.
class ScoreKeeper {
public:
    struct Events {
        std::function<void()> rose;
        std::function<void()> fell;
        std::function<void()> carTallied;
    };

    // The counters stand on `round`; `settings` tell whether the score item is on.
    ScoreKeeper(engine::Node& round, const StageManager& settings, Events events);

    void addScore(int points);
    void decScore(int points);
    // Shows what picking the passenger up costs, at the passenger.
    void decScore(int points, BlockObj* block);
    // Tallies the car at the platform.
    void trainAggregate(int occupied, int rideRate);
    // The counters of standing combos and full cars.
    void showPlayData(int standingCombos);

    int score() const { return score_; }
    int packedVehicleNum() const { return packedVehicleNum_; }
    const std::vector<CarTally>& trainScores() const { return trainScores_; }
    int fullCarCount() const;

private:
    int withItem(int points) const;
    void showScore();

    engine::Node& round_;
    const StageManager& settings_;
    Events events_;
    int score_ = 0;
    int packedVehicleNum_ = 0;
    std::vector<CarTally> trainScores_;
};
