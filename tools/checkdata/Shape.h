#pragma once

#include <compare>
#include <string>
#include <vector>

namespace checkdata {

// One cell of a passenger or a car: column x from the left, row y from the bottom.
struct Cell {
    int x = 0;
    int y = 0;
    auto operator<=>(const Cell&) const = default;
};

// A passenger's cells inside its width x height box, as the car grid sees them.
class Shape {
public:
    Shape() = default;
    Shape(int width, int height, std::vector<Cell> cells);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Cell>& cells() const { return cells_; }

    bool fitsIn(int columns, int rows) const { return width_ <= columns && height_ <= rows; }
    // Tapping a waiting passenger mirrors it left to right.
    Shape mirrored() const;
    // Every row and every column of the box holds a cell.
    bool isTight() const;
    bool isConnected() const;
    // With `other` moved by `offset`: whether a cell is shared, whether two cells are
    // orthogonal neighbours (what forms a combo).
    bool overlaps(const Shape& other, Cell offset) const;
    bool touches(const Shape& other, Cell offset) const;
    // Rows top first, 'X' for a cell and '.' for a transparent one.
    std::vector<std::string> drawing() const;

    // Whether the two can stand in one car of that size as orthogonal neighbours, each
    // either way round.
    static bool canStandSideBySide(const Shape& a, const Shape& b, int columns, int rows);

private:
    bool has(Cell c) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Cell> cells_;  // sorted
};

}  // namespace checkdata
