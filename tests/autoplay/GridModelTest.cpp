/*
 * Checks the grid behind the packing planner with tables of small pictures: how free cells split
 * into regions, where a shape fits and how closely it sits there, and how a shape is mirrored.
 * Pictures are written top row first, but cells count rows from the bottom, so the last string of
 * a picture is row 0.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/autoplay/CarPicture.h"

TEST(GridModel, SplitsTheFreeCellsIntoRegionsLargestFirst) {
    const struct {
        std::vector<std::string> car;
        std::vector<int> sizes;
    } cases[] = {
        {{"...", "..."}, {6}},
        {{"###", "###"}, {}},
        {{".#.", ".#."}, {2, 2}},
        {{"..#.", "##..", ".#.."}, {5, 2, 1}},  // corners do not join regions
        {{"#.#", "...", "#.#"}, {5}},
    };
    for (const auto& c : cases) {
        const GridModel grid = carOf(c.car).grid;
        std::vector<int> sizes;
        int cells = 0;
        for (const GridModel& region : grid.regions()) {
            sizes.push_back(region.freeCount());
            cells += region.freeCount();
            // A region is a whole grid in which the cells outside the region count as taken, so
            // its mask has to include all that the original grid had taken.
            EXPECT_EQ(region.takenMask() & grid.takenMask(), grid.takenMask()) << "a region frees a taken cell";
        }
        EXPECT_EQ(sizes, c.sizes) << c.car[0];
        EXPECT_EQ(cells, grid.freeCount());
    }
}

TEST(GridModel, PlacesShapesOnFreeCellsOnly) {
    const struct {
        std::vector<std::string> car, shape;
        // The order matters: bottom row first and left to right within a row. The first entry is
        // also the place where contact is measured.
        std::vector<std::pair<int, int>> places;  // lower-left corners
        // Contact counts cell sides that touch a wall or a taken cell. A flat domino in the corner
        // of an empty 3 by 2 car has one side on the left wall and two on the floor, which makes
        // 3.
        int contactAtFirst;
    } cases[] = {
        {{"...", "..."}, {"##"}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 3},
        {{"#..", "..."}, {"#", "#"}, {{1, 0}, {2, 0}}, 3},
        {{"##.", "#.."}, {".#", "##"}, {{1, 0}}, 8},
        {{"#.#", "..."}, {"###"}, {{0, 0}}, 7},
        {{"...", "..."}, {"####"}, {}, 0},
    };
    for (const auto& c : cases) {
        const GridModel grid = carOf(c.car).grid;
        const GridModel::Shape shape = shapeOf(c.shape);
        std::vector<std::pair<int, int>> places;
        for (const GridModel::Placement& p : grid.placements(shape)) places.emplace_back(p.column, p.row);
        EXPECT_EQ(places, c.places) << c.car[0] << " / " << c.shape[0];
        // With no placement there is no front() to read.
        if (places.empty()) continue;
        const auto [x, y] = places.front();
        EXPECT_EQ(grid.contact(shape, x, y), c.contactAtFirst) << c.car[0];
        const GridModel after = grid.with(shape, x, y);
        EXPECT_EQ(after.freeCount(), grid.freeCount() - static_cast<int>(shape.size()));
        EXPECT_FALSE(after.fits(shape, x, y));
    }
}

TEST(GridModel, MirroringFlipsColumnsWithinTheBox) {
    const GridModel::Shape mirrored = GridModel::mirrored(shapeOf({"#..", "###"}));
    const GridModel::Shape expected = shapeOf({"..#", "###"});
    // The order of cells in a shape does not matter here, so both lists are turned into sorted
    // numbers. These are unique as long as x stays below 10.
    auto key = [](const GridModel::Cell& c) { return c.y * 10 + c.x; };
    std::vector<int> got, want;
    for (const auto& c : mirrored) got.push_back(key(c));
    for (const auto& c : expected) want.push_back(key(c));
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
}
