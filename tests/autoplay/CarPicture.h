#pragma once

#include <string>
#include <vector>

#include "game/autoplay/PackPlanner.h"

// Cars and passengers drawn as text, top row first: '.' free, '#' taken (by a passenger of
// no combo), a digit d taken by passenger number d.
inline PackPlanner::Car carOf(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.front().size());
    PackPlanner::Car car{GridModel(width, height), std::vector<int>(static_cast<size_t>(width * height), -1)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const char c = rows[static_cast<size_t>(height - 1 - y)][static_cast<size_t>(x)];
            if (c == '.') continue;
            car.grid.occupy(x, y);
            car.numbers[static_cast<size_t>(y * width + x)] = c == '#' ? 99 : c - '0';
        }
    }
    return car;
}

inline GridModel::Shape shapeOf(const std::vector<std::string>& rows) {
    GridModel::Shape shape;
    const int height = static_cast<int>(rows.size());
    for (int y = 0; y < height; ++y) {
        const std::string& row = rows[static_cast<size_t>(height - 1 - y)];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            if (row[static_cast<size_t>(x)] == '#') shape.push_back({x, y});
        }
    }
    return shape;
}
