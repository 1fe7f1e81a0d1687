#include "game/autoplay/GridModel.h"

#include <algorithm>

GridModel::GridModel(int columns, int rows)
    : columns_(columns), rows_(rows), taken_(static_cast<size_t>(columns * rows), 0) {}

void GridModel::occupy(int column, int row) {
    if (column >= 0 && column < columns_ && row >= 0 && row < rows_) taken_[row * columns_ + column] = 1;
}

bool GridModel::isFree(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < rows_ && !taken_[row * columns_ + column];
}

int GridModel::freeCount() const { return static_cast<int>(std::count(taken_.begin(), taken_.end(), 0)); }

bool GridModel::fits(const Shape& shape, int column, int row) const {
    return std::all_of(shape.begin(), shape.end(), [&](const Cell& c) { return isFree(column + c.x, row + c.y); });
}

// Edges of the shape that touch a wall or a taken cell: snug placements leave fewer gaps.
int GridModel::contact(const Shape& shape, int column, int row) const {
    auto inShape = [&](int x, int y) {
        return std::any_of(shape.begin(), shape.end(), [&](const Cell& c) { return c.x == x && c.y == y; });
    };
    int touching = 0;
    const Cell sides[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const Cell& c : shape) {
        for (const Cell& d : sides) {
            const int x = column + c.x + d.x;
            const int y = row + c.y + d.y;
            if (inShape(c.x + d.x, c.y + d.y)) continue;
            if (x < 0 || x >= columns_ || y < 0 || y >= rows_ || !isFree(x, y)) ++touching;
        }
    }
    return touching;
}

int GridModel::deadCells(int smallestPiece) const {
    std::vector<char> seen(taken_.size(), 0);
    int dead = 0;
    for (int start = 0; start < static_cast<int>(taken_.size()); ++start) {
        if (taken_[start] || seen[start]) continue;
        std::vector<int> stack{start};
        seen[start] = 1;
        int size = 0;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            ++size;
            const int x = i % columns_, y = i / columns_;
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : next) {
                if (!isFree(n[0], n[1])) continue;
                const int j = n[1] * columns_ + n[0];
                if (!seen[j]) {
                    seen[j] = 1;
                    stack.push_back(j);
                }
            }
        }
        if (size < smallestPiece) dead += size;
    }
    return dead;
}

bool GridModel::canStillFill(int smallestPiece) const { return deadCells(smallestPiece) == 0; }

std::optional<GridModel::Placement> GridModel::bestPlacement(const Shape& shape, int smallestPiece) const {
    int width = 0, height = 0;
    for (const Cell& c : shape) {
        width = std::max(width, c.x + 1);
        height = std::max(height, c.y + 1);
    }
    std::optional<Placement> best;
    for (int row = 0; row + height <= rows_; ++row) {
        for (int column = 0; column + width <= columns_; ++column) {
            if (!fits(shape, column, row)) continue;
            GridModel after = *this;
            for (const Cell& c : shape) after.occupy(column + c.x, row + c.y);
            // Snug first, then no dead gaps, then low and to the left.
            const int score = contact(shape, column, row) * 10 - after.deadCells(smallestPiece) * 25 - row;
            if (!best || score > best->score) best = Placement{column, row, score};
        }
    }
    return best;
}

GridModel::Shape GridModel::mirrored(const Shape& shape) {
    int width = 0;
    for (const Cell& c : shape) width = std::max(width, c.x + 1);
    Shape out;
    for (const Cell& c : shape) out.push_back({width - 1 - c.x, c.y});
    return out;
}
