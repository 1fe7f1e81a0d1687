#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A car's cells and who holds each, with no picture: the round draws it, the autoplay
// planner searches it, tests write it as text. Occupants are numbers the caller chooses
// (the round its passengers, the planner passenger numbers). Shapes are lists of (x, y)
// cells from their lower-left corner; row 0 is the bottom row. A car has at most 64 cells,
// so the taken cells are also one bit mask, which keeps a model cheap to search.
class CarModel {
public:
    static constexpr int FREE = -1;
    struct Cell {
        int x, y;
    };
    using Shape = std::vector<Cell>;
    struct Placement {
        int column, row;  // of the shape's lower-left corner
    };
    // The sides of a cell, in the order combos look at them.
    enum class Side { Left, Right, Below, Above };
    struct Neighbour {
        Side side;
        int occupant;
    };

    CarModel(int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int cellCount() const { return columns_ * rows_; }
    uint64_t takenMask() const { return taken_; }
    // Every cell of the car as a mask like takenMask.
    uint64_t allCells() const;
    bool operator==(const CarModel& other) const = default;

    bool isInside(int column, int row) const;
    bool isFree(int column, int row) const;
    // Who holds the cell: FREE when nobody does or it lies outside the car.
    int occupant(int column, int row) const;
    int takenCount() const;
    int freeCount() const { return cellCount() - takenCount(); }
    bool isFull() const { return freeCount() == 0; }
    // The share of taken cells in percent, as the round judges it.
    int rideRate() const;

    // One cell for `occupant`, whoever held it before; a cell outside the car is ignored.
    void take(int column, int row, int occupant);
    void remove(int column, int row);
    bool fits(const Shape& shape, Placement at) const;
    void place(const Shape& shape, Placement at, int occupant);
    // The model with the shape placed; the shape must fit there.
    CarModel with(const Shape& shape, Placement at, int occupant) const;
    // Every place where the shape fits, bottom row first, left to right.
    std::vector<Placement> placements(const Shape& shape) const;
    // Sides of the placed shape that touch a wall or a taken cell: snug placements leave fewer gaps.
    int contact(const Shape& shape, Placement at) const;
    // The free cells of each connected free region (a mask like takenMask), largest first.
    std::vector<uint64_t> regions() const;
    // The combo neighbourhood: the occupants beside the shape standing at `at`, cell by cell
    // and side by side, repeats included; free cells and cells of `self` do not count.
    std::vector<Neighbour> neighbours(const Shape& shape, Placement at, int self = FREE) const;

    static Shape mirrored(const Shape& shape);

private:
    uint64_t bit(int column, int row) const { return uint64_t{1} << (row * columns_ + column); }
    size_t index(int column, int row) const { return static_cast<size_t>(row * columns_ + column); }

    int columns_;
    int rows_;
    uint64_t taken_ = 0;
    std::vector<int> occupants_;
};
