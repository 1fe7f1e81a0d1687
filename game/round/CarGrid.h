#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/round/RoundData.h"
#include "game/rules/CarModel.h"

namespace engine {
class Layer;
class Node;
class Sprite;
}  // namespace engine
class BlockObj;
class StageManager;

// The car at the platform drawn: its container, body and cell sprites over a CarModel that
// knows which passenger holds which cell. Positions follow the round's rules exactly,
// including their mix of container and world coordinates (the car stands at the origin
// while it is at the platform).
class CarGrid {
public:
    static constexpr float CELL = 70;
    static constexpr float MARGIN = 20;

    // What happens in the car, as the round wires it.
    struct Events {
        std::function<void()> cellTaken;        // a passenger took a cell
        std::function<void()> cellFreed;        // a passenger left a cell
        std::function<void(BlockObj*)> placed;  // a passenger has taken all its cells
        std::function<void()> filled;           // no cell is left
    };

    // The car stands on `round` in its `picture`; `settings` tell whether the score item is on.
    CarGrid(engine::Node& round, const StageManager& settings, std::string picture, int columns, int rows,
            Events events);

    // Builds a car in a new container; `offscreen` puts it one width to the left.
    engine::Layer* build(bool offscreen);
    engine::Layer* getContainer() const { return container_; }
    engine::Sprite* getBody() const { return body_; }

    bool contains(const engine::Vec2& point) const;
    bool contains(BlockObj* block) const;
    bool collides(BlockObj* block) const;
    // The cell a drop would snap to: the nearest free one under the passenger.
    std::optional<CellIndex> snapCell(BlockObj* block) const;
    void snap(BlockObj* block);
    void mark(BlockObj* block);
    void clearCell(int column, int row);
    void forget(BlockObj* block);
    // The grid goes with its car; the passenger list stays until the next car arrives.
    void discardCells();
    void forgetAllBlocks() { blocksInCells_.clear(); }

    int rideRate() const { return model_.rideRate(); }
    int occupiedCount() const { return model_.takenCount(); }
    // The car's cells; occupants are the passengers' numbers in this car (see blockOf).
    const CarModel& model() const { return model_; }
    // The passenger behind an occupant of the model, nullptr for none.
    BlockObj* blockOf(int occupant) const;
    // The occupant a passenger is in the model (FREE when it holds no cell of this car).
    int occupantOf(const BlockObj* block) const;
    // Row by row, each cell's state, sprite and passenger; no rows while no car stands there.
    std::vector<std::vector<GridCell>> cells() const;
    const std::vector<BlockObj*>& blocksInCells() const { return blocksInCells_; }

private:
    engine::Node& round_;
    const StageManager& settings_;
    std::string picture_;
    Events events_;
    int columns_;
    int rows_;
    engine::Layer* container_ = nullptr;
    engine::Sprite* body_ = nullptr;
    engine::Vec2 leftBottom_, rightBottom_, leftTop_, rightTop_;
    CarModel model_;
    std::vector<engine::Sprite*> cellSprites_;  // row by row
    std::vector<BlockObj*> occupants_;          // the passengers this car's model names
    std::vector<BlockObj*> blocksInCells_;
};
