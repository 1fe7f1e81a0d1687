/*
 * Answers geometric questions about passengers as sets of cells. The constructor sorts the cells,
 * and has() depends on that order for its binary search; overlaps, touches and isConnected are all
 * built on has(). canStandSideBySide combines mirroring, overlap and touching into a search over
 * the placements in a car.
 */
#include "tools/checkdata/Shape.h"

#include <algorithm>

namespace checkdata {

namespace {

constexpr Cell NEIGHBOURS[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }

}  // namespace

Shape::Shape(int width, int height, std::vector<Cell> cells) : width_(width), height_(height), cells_(std::move(cells)) {
    std::sort(cells_.begin(), cells_.end());
}

bool Shape::has(Cell c) const { return std::binary_search(cells_.begin(), cells_.end(), c); }

Shape Shape::mirrored() const {
    std::vector<Cell> cells;
    // In a box 3 wide, column 0 goes to 2 and column 1 stays. Mirroring upsets the sorted order,
    // which the constructor call below restores.
    for (Cell c : cells_) cells.push_back({width_ - 1 - c.x, c.y});
    return Shape(width_, height_, std::move(cells));
}

bool Shape::isTight() const {
    // Cells index these vectors directly, so each cell must lie inside the box.
    std::vector<bool> column(width_), row(height_);
    for (Cell c : cells_) {
        column[c.x] = true;
        row[c.y] = true;
    }
    return std::ranges::all_of(column, [](bool b) { return b; }) && std::ranges::all_of(row, [](bool b) { return b; });
}

bool Shape::isConnected() const {
    if (cells_.empty()) return false;
    std::vector<Cell> reached{cells_.front()};
    // reached grows during the loop and doubles as the queue; an index stays valid when push_back
    // reallocates, where an iterator would not.
    for (size_t i = 0; i < reached.size(); ++i) {
        for (Cell step : NEIGHBOURS) {
            Cell next = reached[i] + step;
            if (has(next) && std::ranges::find(reached, next) == reached.end()) reached.push_back(next);
        }
    }
    return reached.size() == cells_.size();
}

bool Shape::overlaps(const Shape& other, Cell offset) const {
    return std::ranges::any_of(other.cells_, [&](Cell c) { return has(c + offset); });
}

bool Shape::touches(const Shape& other, Cell offset) const {
    return std::ranges::any_of(other.cells_, [&](Cell c) {
        return std::ranges::any_of(NEIGHBOURS, [&](Cell step) { return has(c + offset + step); });
    });
}

std::vector<std::string> Shape::drawing() const {
    std::vector<std::string> rows(height_, std::string(width_, '.'));
    // With height 2, a cell at y 0 lands in rows[1], the last line.
    for (Cell c : cells_) rows[height_ - 1 - c.y][c.x] = 'X';
    return rows;
}

bool Shape::canStandSideBySide(const Shape& a, const Shape& b, int columns, int rows) {
    if (!a.fitsIn(columns, rows) || !b.fitsIn(columns, rows)) return false;
    // Every placement of both boxes, each passenger either way round: the cars are small.
    for (const Shape& sa : {a, a.mirrored()}) {
        for (int ay = 0; ay + a.height_ <= rows; ++ay) {
            for (int ax = 0; ax + a.width_ <= columns; ++ax) {
                for (const Shape& sb : {b, b.mirrored()}) {
                    for (int by = 0; by + b.height_ <= rows; ++by) {
                        for (int bx = 0; bx + b.width_ <= columns; ++bx) {
                            // The position of b seen from a: with ax 1 and bx 3 the x offset is 2.
                            // The boxes may overlap here; only shared cells rule a placement out.
                            Cell offset{bx - ax, by - ay};
                            if (!sa.overlaps(sb, offset) && sa.touches(sb, offset)) return true;
                        }
                    }
                }
            }
        }
    }
    return false;
}

}  // namespace checkdata
