/*
 * Keeps the car as one 64-bit mask, cell (column, row) at bit row * columns + column, and works
 * out where a shape fits and how the free space falls apart. Fitting, contact and the flood fill
 * ask isFree, which reports cells outside the car as not free, so walls and taken cells act alike.
 * occupy and withCells drop anything outside the car; freeCount relies on that, as it counts every
 * set bit.
 */
#include "game/autoplay/GridModel.h"

#include <algorithm>
#include <bit>

GridModel::GridModel(int columns, int rows) : columns_(columns), rows_(rows) {}

uint64_t GridModel::allCells() const {
    const int cells = cellCount();
    // Shifting a 64-bit value by 64 is undefined, hence the separate case; 8 cells give 256 - 1 =
    // 255.
    return cells >= 64 ? ~uint64_t{0} : (uint64_t{1} << cells) - 1;
}

void GridModel::occupy(int column, int row) {
    if (column >= 0 && column < columns_ && row >= 0 && row < rows_) taken_ |= bit(column, row);
}

bool GridModel::isFree(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < rows_ && !(taken_ & bit(column, row));
}

int GridModel::freeCount() const { return cellCount() - std::popcount(taken_); }

bool GridModel::fits(const Shape& shape, int column, int row) const {
    return std::all_of(shape.begin(), shape.end(), [&](const Cell& c) { return isFree(column + c.x, row + c.y); });
}

GridModel GridModel::with(const Shape& shape, int column, int row) const {
    GridModel after = *this;
    for (const Cell& c : shape) after.occupy(column + c.x, row + c.y);
    return after;
}

GridModel GridModel::withCells(uint64_t cells) const {
    GridModel after = *this;
    after.taken_ |= cells & allCells();
    return after;
}

std::vector<GridModel::Placement> GridModel::placements(const Shape& shape) const {
    std::vector<Placement> found;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            if (fits(shape, column, row)) found.push_back({column, row});
        }
    }
    return found;
}

int GridModel::contact(const Shape& shape, int column, int row) const {
    auto inShape = [&](int x, int y) {
        return std::any_of(shape.begin(), shape.end(), [&](const Cell& c) { return c.x == x && c.y == y; });
    };
    int touching = 0;
    const Cell sides[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const Cell& c : shape) {
        for (const Cell& d : sides) {
            // Sides between two cells of the shape do not count. A single cell in the corner of an
            // empty 3 by 3 car scores 2: wall and floor.
            if (inShape(c.x + d.x, c.y + d.y)) continue;
            if (!isFree(column + c.x + d.x, row + c.y + d.y)) ++touching;
        }
    }
    return touching;
}

std::vector<GridModel> GridModel::regions() const {
    std::vector<GridModel> found;
    uint64_t unvisited = ~taken_ & allCells();
    while (unvisited) {
        const int start = std::countr_zero(unvisited);
        uint64_t region = 0;
        std::vector<int> stack{start};
        unvisited &= ~(uint64_t{1} << start);
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            region |= uint64_t{1} << i;
            const int x = i % columns_, y = i / columns_;
            const Cell next[4] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const Cell& n : next) {
                // isFree goes first: bit must not be given a column or row outside the car.
                if (!isFree(n.x, n.y) || !(unvisited & bit(n.x, n.y))) continue;
                // Cleared when pushed, not when popped, so no cell enters the stack twice.
                unvisited &= ~bit(n.x, n.y);
                stack.push_back(n.y * columns_ + n.x);
            }
        }
        GridModel alone(columns_, rows_);
        alone.taken_ = allCells() & ~region;
        found.push_back(alone);
    }
    // Stable, so regions of equal size keep the order of their lowest cells.
    std::stable_sort(found.begin(), found.end(),
                     [](const GridModel& a, const GridModel& b) { return a.freeCount() > b.freeCount(); });
    return found;
}

GridModel::Shape GridModel::mirrored(const Shape& shape) {
    int width = 0;
    for (const Cell& c : shape) width = std::max(width, c.x + 1);
    Shape out;
    // In a shape 3 wide, column 0 becomes 2 and column 1 stays, so a shape that starts at column 0
    // still does.
    for (const Cell& c : shape) out.push_back({width - 1 - c.x, c.y});
    return out;
}
