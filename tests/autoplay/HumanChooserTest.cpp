/*
 * Checks the automatic player's two decisions: which move it makes for a given car and waiting
 * passenger, and how long it pauses before moving. Cars and passengers are drawn as text and
 * turned into grid data by the helpers, so a case can be read as a picture. The move depends on
 * its two arguments alone, while the pauses come from a seeded chooser object.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/autoplay/HumanChooser.h"
#include "tests/rules/CarPicture.h"

namespace {
using Move = PlayerMove;
}  // namespace

TEST(HumanChooser, PutsThePassengerWhereItTouchesMost) {
    // Pictures list the top row first, but the expected row counts up from the bottom. In the
    // lowest-row case, cells (2, 0) and (0, 1) each touch one passenger and two sides of the car,
    // so the lower one wins.
    const struct {
        const char* what;
        std::vector<std::string> car;
        std::vector<std::string> waiting;
        Move::Kind move;
        int column, row;
    } cases[] = {
        {"an empty car: the lower-left corner", {"...", "..."}, {"##"}, Move::Place, 0, 0},
        {"into the notch rather than the open floor", {"....", "#.##"}, {"#"}, Move::Place, 1, 0},
        {"up against a passenger beats a lower spot by a wall only", {"#...", "#...", "#..."}, {"#", "#"},
         Move::Place, 1, 0},
        {"equal touches: the lowest row first", {"..#", "#.."}, {"#"}, Move::Place, 2, 0},
        {"equal touches in a row: the leftmost", {"...", ".#."}, {"#"}, Move::Place, 0, 0},
        {"fits only the other way round: a tap first", {"..", ".#"}, {"##", ".#"}, Move::Mirror, 0, 0},
        {"touches more the other way round: a tap first", {"...", "#.."}, {"#.", "##"}, Move::Mirror, 0, 0},
        {"a symmetric passenger is never mirrored", {"...", "..#"}, {"###"}, Move::Place, 0, 1},
        {"fits nowhere, half the car taken: the car goes", {"..", "##"}, {"###"}, Move::SendCar, 0, 0},
        {"fits nowhere, less than half taken: thrown away", {"...", "#.."}, {"####"}, Move::Throw, 0, 0},
        {"a full car goes", {"##", "##"}, {"#"}, Move::SendCar, 0, 0},
    };
    for (const auto& c : cases) {
        const Move move = HumanChooser::decide(carOf(c.car), shapeOf(c.waiting));
        EXPECT_EQ(move.kind, c.move) << c.what;
        // Positions matter for placing only; the zeros in the other cases are fillers and are not
        // compared.
        if (c.move == Move::Place) {
            EXPECT_EQ(move.at.column, c.column) << c.what;
            EXPECT_EQ(move.at.row, c.row) << c.what;
        }
    }
}

// The pace is a person's, and it follows the round's seed alone.
TEST(HumanChooser, PausesAPersonsTimeDrawnFromTheRoundsSeed) {
    // Builds a new chooser on each call, so a repeated seed starts its sequence from the
    // beginning.
    auto pauses = [](uint32_t seed) {
        HumanChooser chooser(seed);
        std::vector<float> drawn;
        for (int i = 0; i < 200; ++i) drawn.push_back(chooser.pause());
        return drawn;
    };
    const std::vector<float> first = pauses(5);
    // The range is half open: the shortest pause may occur, the longest may not.
    for (float pause : first) {
        EXPECT_GE(pause, HumanChooser::SHORTEST_PAUSE);
        EXPECT_LT(pause, HumanChooser::LONGEST_PAUSE);
    }
    EXPECT_EQ(std::set<float>(first.begin(), first.end()).size(), first.size());  // not one fixed pace
    EXPECT_EQ(pauses(5), first);
    EXPECT_NE(pauses(6), first);
}
