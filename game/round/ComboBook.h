#pragma once

#include <vector>

#include "game/round/RoundData.h"

class BlockObj;
class GameScene;

// The combos of a round: pairs of neighbouring passengers listed in the combo table.
// Combos of cars that have left stay in the list until the round ends.
class ComboBook {
public:
    explicit ComboBook(GameScene& scene);

    void comboBlocks(BlockObj* block);
    void combo(BlockObj* a, BlockObj* b);
    bool isOverlapCombo(BlockObj* a, BlockObj* b) const;
    void removeCombo(BlockObj* block);
    const std::vector<ComboRecord>& list() const { return list_; }
    // Whether a standing combo pairs these two passenger numbers (either way round).
    bool stands(int numberA, int numberB) const;

private:
    bool names(BlockObj* block) const;
    void updateCounter();

    GameScene& scene_;
    std::vector<ComboRecord> list_;
};
