#pragma once

#include <optional>
#include <vector>

// The autoplay player's own picture of a car: which cells are taken, and where a shape
// could go. Shapes are lists of (column, row) cells from their lower-left corner.
class GridModel {
public:
    struct Cell {
        int x, y;
    };
    using Shape = std::vector<Cell>;
    struct Placement {
        int column, row;  // of the shape's lower-left corner
        int score;
    };

    GridModel(int columns, int rows);

    void occupy(int column, int row);
    bool isFree(int column, int row) const;
    int freeCount() const;
    // The best place for the shape, or nothing when it fits nowhere. `smallestPiece` is the
    // fewest cells of any passenger seen, so gaps no passenger can fill are avoided.
    std::optional<Placement> bestPlacement(const Shape& shape, int smallestPiece) const;
    // Whether every free region could still take a passenger of `smallestPiece` cells.
    bool canStillFill(int smallestPiece) const;

    static Shape mirrored(const Shape& shape);

private:
    bool fits(const Shape& shape, int column, int row) const;
    int contact(const Shape& shape, int column, int row) const;
    // Free regions smaller than `smallestPiece` after the grid as it is.
    int deadCells(int smallestPiece) const;

    int columns_;
    int rows_;
    std::vector<char> taken_;
};
