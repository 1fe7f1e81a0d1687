#pragma once

#include <string>
#include <vector>

#include "game/rules/CarModel.h"

// Cars and passengers drawn as text, top row first: '.' free, '#' taken (by passenger 99,
// which forms no combo), a digit d taken by passenger number d.
inline CarModel carOf(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.front().size());
    CarModel car(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const char c = rows[static_cast<size_t>(height - 1 - y)][static_cast<size_t>(x)];
            if (c != '.') car.take(x, y, c == '#' ? 99 : c - '0');
        }
    }
    return car;
}

// The car as carOf draws it (occupants above 9 as '#').
inline std::vector<std::string> pictureOf(const CarModel& car) {
    std::vector<std::string> rows;
    for (int y = car.rows() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < car.columns(); ++x) {
            const int occupant = car.occupant(x, y);
            row += car.isFree(x, y)                 ? '.'
                   : occupant >= 0 && occupant <= 9 ? static_cast<char>('0' + occupant)
                                                    : '#';
        }
        rows.push_back(row);
    }
    return rows;
}

inline CarModel::Shape shapeOf(const std::vector<std::string>& rows) {
    CarModel::Shape shape;
    const int height = static_cast<int>(rows.size());
    for (int y = 0; y < height; ++y) {
        const std::string& row = rows[static_cast<size_t>(height - 1 - y)];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            if (row[static_cast<size_t>(x)] == '#') shape.push_back({x, y});
        }
    }
    return shape;
}
