#pragma once

#include <vector>

#include "game/round/RoundData.h"

class BlockObj;
class GameScene;

// The round's score, its full cars and the tally of each car that leaves.
class ScoreKeeper {
public:
    static constexpr int FULL_CAR_BONUS = 10000;

    explicit ScoreKeeper(GameScene& scene);

    void addScore(int points);
    void decScore(int points);
    void decScore(int points, BlockObj* block);
    // Tallies the car at the platform.
    void trainAggregate(int occupied, int rideRate);
    void showPlayData();

    int score() const { return score_; }
    int packedVehicleNum() const { return packedVehicleNum_; }
    const std::vector<CarTally>& trainScores() const { return trainScores_; }
    int fullCarCount() const;

private:
    int withItem(int points) const;
    void showScore();

    GameScene& scene_;
    int score_ = 0;
    int packedVehicleNum_ = 0;
    std::vector<CarTally> trainScores_;
};
