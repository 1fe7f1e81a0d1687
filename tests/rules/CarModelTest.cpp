/*
 * Checks the grid model of a train car on small cars written as text, where the last string is row
 * 0. carOf and shapeOf turn the pictures into a car and a shape, and the model's answer is
 * compared as a picture, a count, a mask or a list. Regions, placements and neighbours are
 * compared in order, so their order is part of the rule; the mirrored shape is compared in any
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "tests/rules/CarPicture.h"

TEST(CarModel, TakesAndFreesCellsForTheirOccupants) {
    CarModel car(2, 2);
    car.take(0, 0, 3);
    car.take(0, 0, 4);  // a later passenger holds the cell
    car.take(2, 0, 5);  // outside the car
    car.take(0, -1, 5);
    EXPECT_EQ(pictureOf(car), (std::vector<std::string>{"..", "4."}));
    EXPECT_EQ(car.takenCount(), 1);
    EXPECT_EQ(car.rideRate(), 25);
    EXPECT_EQ(car.occupant(5, 5), CarModel::FREE);
    // The shape takes (0,0), (1,0) and (0,1); place overwrites the cell that passenger 4 held.
    car.place(shapeOf({"#.", "##"}), {0, 0}, 7);
    EXPECT_EQ(pictureOf(car), (std::vector<std::string>{"7.", "77"}));
    EXPECT_FALSE(car.isFull());
    car.take(1, 1, 8);
    EXPECT_TRUE(car.isFull());
    EXPECT_EQ(car.rideRate(), 100);
    // Only the named cell is freed: passenger 7 keeps its other two, and a cell outside the car is
    // ignored.
    car.remove(0, 1);
    car.remove(9, 9);
    EXPECT_EQ(pictureOf(car), (std::vector<std::string>{".8", "77"}));
    EXPECT_EQ(car.freeCount(), 1);
}

TEST(CarModel, SplitsTheFreeCellsIntoRegionsLargestFirst) {
    const struct {
        std::vector<std::string> car;
        std::vector<int> sizes;
    } cases[] = {
        {{"...", "..."}, {6}},        {{"###", "###"}, {}},
        {{".#.", ".#."}, {2, 2}},     {{"..#.", "##..", ".#.."}, {5, 2, 1}},  // corners do not join regions
        {{"#.#", "...", "#.#"}, {5}},
    };
    for (const auto& c : cases) {
        const CarModel car = carOf(c.car);
        std::vector<int> sizes;
        // A region is a bit mask of cells, so its size is its bit count. This union shows that no
        // cell is in two regions and no free cell is left out.
        uint64_t cells = 0;
        for (const uint64_t region : car.regions()) {
            sizes.push_back(std::popcount(region));
            EXPECT_EQ(region & cells, 0u) << "regions overlap";
            cells |= region;
        }
        EXPECT_EQ(sizes, c.sizes) << c.car[0];
        EXPECT_EQ(cells, car.allCells() & ~car.takenMask()) << c.car[0];
    }
}

TEST(CarModel, PlacesShapesOnFreeCellsOnly) {
    const struct {
        std::vector<std::string> car, shape;
        std::vector<std::pair<int, int>> places;  // lower-left corners
        // Counts edges against walls and taken cells: in the third case the taken cell (1,1)
        // touches two cells of the shape and counts twice, giving 3 + 3 + 2 = 8.
        int contactAtFirst;
    } cases[] = {
        {{"...", "..."}, {"##"}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 3},
        {{"#..", "..."}, {"#", "#"}, {{1, 0}, {2, 0}}, 3},
        {{"##.", "#.."}, {".#", "##"}, {{1, 0}}, 8},
        {{"#.#", "..."}, {"###"}, {{0, 0}}, 7},
        {{"...", "..."}, {"####"}, {}, 0},
    };
    for (const auto& c : cases) {
        const CarModel car = carOf(c.car);
        const CarModel::Shape shape = shapeOf(c.shape);
        std::vector<std::pair<int, int>> places;
        for (const CarModel::Placement& p : car.placements(shape)) places.emplace_back(p.column, p.row);
        EXPECT_EQ(places, c.places) << c.car[0] << " / " << c.shape[0];
        // A shape of four is wider than the car and has no place, so front() must not be reached
        // and its contact of 0 is not compared.
        if (places.empty()) continue;
        const CarModel::Placement first{places.front().first, places.front().second};
        EXPECT_EQ(car.contact(shape, first), c.contactAtFirst) << c.car[0];
        const CarModel after = car.with(shape, first, 1);
        EXPECT_EQ(after.freeCount(), car.freeCount() - static_cast<int>(shape.size()));
        EXPECT_FALSE(after.fits(shape, first));
    }
}

// A combo is looked for cell by cell, left, right, below, above; the passenger itself and
// free cells do not count, a neighbour beside two cells counts twice.
TEST(CarModel, NamesTheCombosNeighbourhoodSideBySide) {
    using Side = CarModel::Side;
    const struct {
        std::vector<std::string> car, shape;
        CarModel::Placement at;
        // The occupant to skip when the shape already lies in the car: passenger 5's two cells
        // touch, yet only 6 is reported.
        int self;
        std::vector<std::pair<Side, int>> neighbours;
    } cases[] = {
        {{"1..", "2.3"}, {"#"}, {1, 0}, CarModel::FREE, {{Side::Left, 2}, {Side::Right, 3}}},
        {{"44", ".."}, {"##"}, {0, 0}, CarModel::FREE, {{Side::Above, 4}, {Side::Above, 4}}},
        {{"55", "6."}, {"##"}, {0, 1}, 5, {{Side::Below, 6}}},
        {{"...", ".7.", "..."}, {"#"}, {1, 2}, CarModel::FREE, {{Side::Below, 7}}},
        {{"...", "..."}, {"###"}, {0, 0}, CarModel::FREE, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<Side, int>> found;
        for (const CarModel::Neighbour& n : carOf(c.car).neighbours(shapeOf(c.shape), c.at, c.self))
            found.emplace_back(n.side, n.occupant);
        EXPECT_EQ(found, c.neighbours) << c.car[0];
    }
}

TEST(CarModel, MirroringFlipsColumnsWithinTheBox) {
    const CarModel::Shape mirrored = CarModel::mirrored(shapeOf({"#..", "###"}));
    const CarModel::Shape expected = shapeOf({"..#", "###"});
    // The cells may come in another order, so both sides are sorted by a key that is unique while
    // x stays below 10.
    auto key = [](const CarModel::Cell& c) { return c.y * 10 + c.x; };
    std::vector<int> got, want;
    for (const auto& c : mirrored) got.push_back(key(c));
    for (const auto& c : expected) want.push_back(key(c));
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
}
