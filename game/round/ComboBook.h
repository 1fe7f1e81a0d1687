#pragma once

#include <functional>
#include <vector>

#include "game/round/RoundData.h"

namespace engine {
class Node;
}
class BlockObj;
class CarGrid;

// The combos of a round: pairs of neighbouring passengers listed in the combo table.
// Combos of cars that have left stay in the list until the round ends.
class ComboBook {
public:
    struct Events {
        std::function<void(int points)> formed;  // a combo stands, worth `points`
        std::function<void(int points)> broken;  // a standing combo worth `points` is gone
        std::function<void()> lost;              // a passenger took its combos away
    };

    // The combo counter stands on `round`; neighbours are looked up in `grid`.
    ComboBook(engine::Node& round, const CarGrid& grid, Events events);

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

    engine::Node& round_;
    const CarGrid& grid_;
    Events events_;
    std::vector<ComboRecord> list_;
};
