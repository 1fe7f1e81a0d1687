/*
 * Checks the packing planner with two tables: how many actions filling a car is expected to take,
 * and which move is chosen for a car, a waiting passenger and perhaps a known next one. Each case
 * builds a new planner of the car's size and teaches it the kinds that can turn up, because the
 * expected cost depends on them. Combos are added after that and before the planner is asked.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/autoplay/PackPlanner.h"
#include "tests/rules/CarPicture.h"

namespace {

using Move = PackPlanner::Move;

// The same numbers serve as keys of the shape table and as digits in the car pictures, so the 5 in
// "..5" is a cell taken by ELL.
constexpr int MONO = 2, VDOMINO = 1, HDOMINO = 3, BAR = 4, ELL = 5;
const std::map<int, std::vector<std::string>> SHAPES = {
    {MONO, {"#"}}, {VDOMINO, {"#", "#"}}, {HDOMINO, {"##"}}, {BAR, {"###"}}, {ELL, {".#", "##"}},
};

// at() throws for a number that has no shape, so a mistyped kind cannot pass as an empty piece.
PackPlanner::Piece piece(int number) { return {number, shapeOf(SHAPES.at(number))}; }

PackPlanner plannerFor(const CarModel& car, const std::vector<int>& kinds) {
    PackPlanner planner(car.columns(), car.rows());
    for (int kind : kinds) planner.learn(piece(kind));
    return planner;
}

}  // namespace

TEST(PackPlanner, ReckonsTheActionsAFillTakes) {
    const struct {
        std::vector<std::string> car;
        std::vector<int> kinds;
        // Kinds are taken as equally likely. With MONO and HDOMINO, one free cell takes 2 draws on
        // average. Two cells side by side take one draw, after which half the time nothing is left
        // and half the time a single cell is: 1 + 2 / 2 = 2.
        double actions;
    } cases[] = {
        {{".."}, {MONO}, 2},
        {{".."}, {HDOMINO}, 1},
        {{".", "."}, {MONO, VDOMINO}, 2},
        // A hole only the monomino fills: three draws on average, the rest thrown away.
        {{".."}, {MONO, HDOMINO, BAR}, 3},
        {{"..#", "###"}, {MONO, HDOMINO}, 2},
        {{"#..", "###"}, {MONO, HDOMINO}, 2},
        {{".#", ".."}, {ELL}, 2},  // fits only mirrored: a tap, then the drag
        {{"#."}, {VDOMINO}, PackPlanner::HOPELESS},
        {{"##"}, {VDOMINO}, 0},
    };
    for (const auto& c : cases) {
        const CarModel car = carOf(c.car);
        PackPlanner planner = plannerFor(car, c.kinds);
        EXPECT_DOUBLE_EQ(planner.expectedActions(car), c.actions) << c.car.front();
    }
}

TEST(PackPlanner, ChoosesTheMoveACarefulPlayerMakes) {
    struct Combo {
        int a, b, points;
    };
    // The rows work in pairs that change one input. In the car with three free cells, MONO goes to
    // the top right when a vertical domino is next, keeping the left column free, and to the
    // bottom left when a horizontal one is next, keeping the top row free.
    const struct {
        const char* what;
        std::vector<std::string> car;
        std::vector<int> kinds;
        int waiting, next;  // next -1: none
        std::vector<Combo> combos;
        bool maySend;
        // Few actions left change the choice: a car that is sent away with 50 left is kept with 1,
        // and at 0.5 a passenger is placed that would otherwise be thrown.
        double actionsLeft;
        Move::Kind move;
        // Compared for Place and Mirror moves only; in the other rows the zeros are filler.
        int column, row;
    } cases[] = {
        {"fills the car", {"#..", "###"}, {MONO, HDOMINO}, HDOMINO, -1, {}, true, 50, Move::Place, 1, 1},
        {"leaves room for a vertical next", {"..", ".#"}, {MONO, VDOMINO, HDOMINO}, MONO, VDOMINO, {}, true, 50,
         Move::Place, 1, 1},
        {"leaves room for a horizontal next", {"..", ".#"}, {MONO, VDOMINO, HDOMINO}, MONO, HDOMINO, {}, true, 50,
         Move::Place, 0, 0},
        {"mirrors what fits only the other way", {".##", "..#"}, {MONO, ELL}, ELL, -1, {}, true, 50, Move::Mirror,
         0, 0},
        {"throws what the next one beats", {"..."}, {MONO, HDOMINO, BAR}, HDOMINO, BAR, {}, true, 50, Move::Throw, 0,
         0},
        {"places anything when time is short", {"..."}, {MONO, HDOMINO, BAR}, HDOMINO, BAR, {}, true, 0.5,
         Move::Place, 0, 0},
        {"sends a car no passenger can fill", {"#.", "##"}, {VDOMINO, HDOMINO}, HDOMINO, VDOMINO, {}, true, 50,
         Move::SendCar, 0, 0},
        {"keeps a car that may not go", {"#.", "##"}, {VDOMINO, HDOMINO}, HDOMINO, VDOMINO, {}, false, 50,
         Move::Throw, 0, 0},
        {"keeps a car when a fresh one is out of reach", {"#.", "##"}, {VDOMINO, HDOMINO}, HDOMINO, VDOMINO, {},
         true, 1, Move::Throw, 0, 0},
        {"goes left among equals", {"..5"}, {MONO}, MONO, -1, {}, true, 50, Move::Place, 0, 0},
        {"sits beside its combo partner", {"..5"}, {MONO}, MONO, -1, {{5, MONO, 1000}}, true, 50, Move::Place, 1, 0},
    };
    for (const auto& c : cases) {
        const CarModel car = carOf(c.car);
        PackPlanner planner = plannerFor(car, c.kinds);
        for (const Combo& combo : c.combos) planner.addCombo(combo.a, combo.b, combo.points);
        // The empty piece only fills the variable. A null pointer is what tells the planner that
        // no next passenger is known.
        const PackPlanner::Piece next = c.next >= 0 ? piece(c.next) : PackPlanner::Piece{};
        const Move move = planner.choose(car, piece(c.waiting), c.next >= 0 ? &next : nullptr, c.maySend,
                                         c.actionsLeft);
        EXPECT_EQ(move.kind, c.move) << c.what;
        if (move.kind == Move::Place || move.kind == Move::Mirror) {
            EXPECT_EQ(move.at.column, c.column) << c.what;
            EXPECT_EQ(move.at.row, c.row) << c.what;
        }
    }
}
