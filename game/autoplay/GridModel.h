#pragma once

#include <cstdint>
#include <vector>

// The autoplay player's own picture of a car: which cells are taken. Shapes are lists of
// (column, row) cells from their lower-left corner. A car has at most 64 cells, so the
// taken cells are one bit mask and a model is cheap to copy.
class GridModel {
public:
    struct Cell {
        int x, y;
    };
    using Shape = std::vector<Cell>;
    struct Placement {
        int column, row;  // of the shape's lower-left corner
    };

    GridModel(int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int cellCount() const { return columns_ * rows_; }
    uint64_t takenMask() const { return taken_; }
    bool operator==(const GridModel& other) const = default;

    void occupy(int column, int row);
    bool isFree(int column, int row) const;
    int freeCount() const;
    bool isFull() const { return freeCount() == 0; }

    bool fits(const Shape& shape, int column, int row) const;
    // The model with the shape placed; the shape must fit there.
    GridModel with(const Shape& shape, int column, int row) const;
    // The model with these cells (a mask like takenMask) taken as well.
    GridModel withCells(uint64_t cells) const;
    // Every place where the shape fits, bottom row first, left to right.
    std::vector<Placement> placements(const Shape& shape) const;
    // Sides of the placed shape that touch a wall or a taken cell: snug placements leave fewer gaps.
    int contact(const Shape& shape, int column, int row) const;
    // Each connected free region on its own (every other cell taken), largest first.
    std::vector<GridModel> regions() const;

    static Shape mirrored(const Shape& shape);

private:
    uint64_t bit(int column, int row) const { return uint64_t{1} << (row * columns_ + column); }
    uint64_t allCells() const;

    int columns_;
    int rows_;
    uint64_t taken_ = 0;
};
