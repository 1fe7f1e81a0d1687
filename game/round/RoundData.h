#pragma once

#include <string>
#include <vector>

#include "game/data/PassengerKind.h"
#include "game/data/StageEntry.h"
#include "game/rules/Scoring.h"

class BlockObj;
namespace engine {
class Sprite;
}

// Plain records of a round, known inside GameScene by the names BlockData, CellState,
// ComboList and TrainScore.

// One cell of the car grid.
struct GridCell {
    int state = 0;  // 0 empty, 1 occupied
    engine::Sprite* sprite = nullptr;
    BlockObj* block = nullptr;
};

// Where a cell stands in the car, row 0 at the bottom.
struct CellIndex {
    int column = 0;
    int row = 0;
    bool operator==(const CellIndex&) const = default;
};

// One standing combo.
struct ComboRecord {
    BlockObj* blockA = nullptr;
    int numberA = 0;
    BlockObj* blockB = nullptr;
    int numberB = 0;
    int score = 0;
};
