#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/rules/CarModel.h"

namespace engine {
class Layer;
class Node;
class Sprite;
}  // namespace engine
class BlockObj;

// Where a cell stands in the car, row 0 at the bottom.
struct CellIndex {
    int column = 0;
    int row = 0;
    bool operator==(const CellIndex&) const = default;
};

// The car at the platform drawn: its container, body and cell sprites, and the mapping
// between points and cells. Which cell is taken is the round's to say; the grid is told.
// Positions mix container and world coordinates as the car's rules do (the car stands at
// the origin while it is at the platform).
class CarGrid {
public:
    static constexpr float CELL = 70;
    static constexpr float MARGIN = 20;

    // The car stands on `round` in its `picture`.
    CarGrid(engine::Node& round, std::string picture, int columns, int rows);

    // Builds a car in a new container; `offscreen` puts it one width to the left.
    engine::Layer* build(bool offscreen);
    engine::Layer* getContainer() const { return container_; }
    engine::Sprite* getBody() const { return body_; }
    // The lowest edge of the car's picture, in the container's space.
    float floorY() const;
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // The cell sprites go with their car.
    void discardCells() { cellSprites_.clear(); }
    // The car's 「ここに詰め込もう!」 guide goes once a passenger stands in it; a new car brings its own.
    void hideGuide();
    static constexpr const char* GUIDE_NAME = "Guide";

    bool contains(const engine::Vec2& point) const;
    // Whether the passenger's whole box lies inside the car's body.
    bool contains(const BlockObj& block) const;
    // Whether a cell's central 10 x 10 square of the passenger touches a taken cell of `car`.
    bool collides(const BlockObj& block, const CarModel& car) const;
    // The cell under a point of the round, if any.
    std::optional<CellIndex> cellAt(const engine::Vec2& point) const;
    // The cell a drop would snap to: the nearest cell under the passenger.
    std::optional<CellIndex> snapCell(const BlockObj& block) const;
    // Where a passenger standing on the cell is drawn (its lower-left corner).
    engine::Vec2 cellPosition(int column, int row) const;
    // The cell's sprite, nullptr while no car stands there.
    engine::Sprite* cellSprite(int column, int row) const;

private:
    engine::Node& round_;
    std::string picture_;
    int columns_;
    int rows_;
    engine::Layer* container_ = nullptr;
    engine::Sprite* body_ = nullptr;
    engine::Vec2 leftBottom_, rightTop_;
    std::vector<engine::Sprite*> cellSprites_;  // row by row
};
