// Passenger shapes as the checker judges them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/checkdata/Shape.h"

using checkdata::Cell;
using checkdata::Shape;

namespace {

// From a drawing, top row first, as in assets/shapes.md.
Shape draw(const std::vector<std::string>& rows) {
    std::vector<Cell> cells;
    const int height = static_cast<int>(rows.size());
    for (int r = 0; r < height; ++r) {
        for (int x = 0; x < static_cast<int>(rows[r].size()); ++x) {
            // Drawings run from the top down, cells from the bottom up, so the row is flipped. In
            // {"X.", "XX"} the X of row 0 becomes cell (0, 1), as 2 - 1 - 0 = 1.
            if (rows[r][x] == 'X') cells.push_back({x, height - 1 - r});
        }
    }
    // The first row sets the width of the box, so a drawing needs at least one row, and rows of
    // equal length.
    return Shape(static_cast<int>(rows[0].size()), height, cells);
}

TEST(Shape, DrawingRoundTripsWithRowZeroAtTheBottom) {
    const std::vector<std::string> rows{"X.", "XX"};
    const Shape s = draw(rows);
    // draw() hands over (0, 1) first, so this also pins the order of cells(): by column, then from
    // the bottom up.
    EXPECT_EQ(s.cells(), (std::vector<Cell>{{0, 0}, {0, 1}, {1, 0}}));
    EXPECT_EQ(s.drawing(), rows);
    EXPECT_EQ(s.mirrored().drawing(), (std::vector<std::string>{".X", "XX"}));
}

struct FormCase {
    std::vector<std::string> rows;
    bool tight;
    bool connected;
};

TEST(Shape, TightAndConnected) {
    // Tight asks for a cell in every row and every column of the box, not for a full box: the gaps
    // in "X..X." are filled from the row below.
    const FormCase cases[] = {
        {{"X..X.", "XXXXX"}, true, true},
        {{"X.", "X."}, false, true},    // an empty column in the box
        {{"X.", ".X"}, true, false},    // touching at a corner only
        {{"XXX", "...", "XXX"}, false, false},
    };
    for (const auto& c : cases) {
        const Shape s = draw(c.rows);
        EXPECT_EQ(s.isTight(), c.tight) << c.rows[0];
        EXPECT_EQ(s.isConnected(), c.connected) << c.rows[0];
    }
}

struct PairCase {
    const char* name;
    std::vector<std::string> a;
    std::vector<std::string> b;
    int columns;
    int rows;
    bool sideBySide;
};

TEST(Shape, SideBySideInACar) {
    // The shapes count, not their boxes: the delinquents' boxes are 2 + 2 columns wide in a car of
    // 3, but the square fits beside the narrow foot of the other. The two hooks have 3 cells each,
    // so they must fill all 6 cells of the 2 x 3 car.
    const PairCase cases[] = {
        {"no room for two", {"X"}, {"X"}, 1, 1, false},
        {"two cells in a row", {"X"}, {"X"}, 2, 1, true},
        {"the lesson's delinquents", {"XX", "XX", "X.", "X."}, {"XX", "XX"}, 3, 4, true},
        {"too wide together", {"XXX"}, {"XX"}, 4, 1, false},
        // Two hooks in a 2 x 3 car interlock only when one of them is mirrored.
        {"interlock with one mirrored", {"XX", ".X"}, {".X", "XX"}, 2, 3, true},
        {"the same hooks never interlock", {"XX", ".X"}, {"XX", ".X"}, 2, 3, false},
        {"a box too big for the car", {"XXXX"}, {"X"}, 3, 3, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shape::canStandSideBySide(draw(c.a), draw(c.b), c.columns, c.rows), c.sideBySide) << c.name;
    }
}

}  // namespace
