#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"

class BlockObj;
namespace engine {
class Sprite;
}

// Plain records of a round, known inside GameScene by the names BlockData, CellState,
// ComboList and TrainScore.

// A passenger kind usable in a round.
struct PassengerKind {
    int number = 0;
    int width = 0;
    int height = 0;
    std::vector<int> blockXs;
    std::vector<int> blockYs;
    std::string imageFilename;
};

// One cell of the car grid.
struct GridCell {
    int state = 0;  // 0 empty, 1 occupied
    engine::Sprite* sprite = nullptr;
    BlockObj* block = nullptr;
};

// One standing combo.
struct ComboRecord {
    BlockObj* blockA = nullptr;
    int numberA = 0;
    BlockObj* blockB = nullptr;
    int numberB = 0;
    int score = 0;
};

// The tally of one car that left.
struct CarTally {
    int score = 0;
    int rideRate = 0;
};

// A clear or achievement condition: {"ConditionType": int, "Score": int}.
using ConditionRecord = engine::ValueMap;
