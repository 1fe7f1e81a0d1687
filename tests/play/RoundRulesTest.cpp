/*
 * Plays short scripts of moves on small hand-made boards and compares the events they cause, the
 * change of score and the final picture of the car. Each case builds its own round from a Board,
 * so no state passes from one to the next. A picture lists the car's rows from the top down, the
 * last being row 0, and its digits are passenger numbers. Those in the car at the start come
 * first, then the waiting one.
 */
#include <gtest/gtest.h>

#include "game/play/RoundSummary.h"
#include "tests/play/BoardRound.h"

// Fixture stars: 0 a score of 900, 1 the first car half full, 2 combo 1 (2 with 8) standing.
namespace {

struct Case {
    const char* what;
    Board board;
    const char* moves;
    const char* story;
    // The expected picture of the car once all the moves are played, in the same form as the
    // board's own rows.
    std::vector<std::string> after;
};

void playCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardRound round(c.board);
        // The story is compared word for word, so the order of the events is part of what is
        // checked.
        EXPECT_EQ(round.play(c.moves), c.story);
        EXPECT_EQ(round.picture(), c.after);
    }
}

}  // namespace

TEST(RoundRules, CombosFormOncePerPairOnASideNotACorner) {
    // A cell is worth 100 points: four cells and the 25 of the combo give +425. With the score
    // item each part is raised alone, 400 to 600 and 25 to 37, hence +637. The car there starts at
    // 300, two cells at 150, so the four new cells bring it to exactly 900, enough for star 0
    // before the combo counts.
    playCases({
        {"a partner beside the drop: the combo, its star and the half-full car's",
         {{"....", "00.."}, {2, 8}},
         "lift 1; drop 1 2 0",
         "lifted 1, placed 1 at 2 0, star 1 won, combo 0+1 25, star 2 won, score +425",
         {"..11", "0011"}},
        {"the pair named in the table's order, whichever came first",
         {{"...", "0.."}, {1, 4}},
         "lift 1; drop 1 1 0",
         "lifted 1, placed 1 at 1 0, star 1 won, combo 1+0 250, score +550",
         {".1.", "011"}},
        {"two sides touching form one combo",
         {{"00...", "00..."}, {8, 8}},
         "lift 1; drop 1 2 0",
         "lifted 1, placed 1 at 2 0, star 1 won, combo 1+0 40, score +440",
         {"0011.", "0011."}},
        {"a corner is no side",
         {{"...", "0.."}, {1, 2}},
         "lift 1; drop 1 1 1",
         "lifted 1, placed 1 at 1 1, star 1 won, score +200",
         {".11", "0.."}},
        {"neighbours that are no pair of the table",
         {{"0...", "0..."}, {3, 8}},
         "lift 1; drop 1 1 0",
         "lifted 1, placed 1 at 1 0, star 1 won, score +400",
         {"011.", "011."}},
        {"the score item raises cells and combos by half, rounded down: 900 and star 0",
         {.car = {"....", "00.."}, .kinds = {2, 8}, .items = {.score = true}},
         "lift 1; drop 1 2 0",
         "lifted 1, star 0 won, placed 1 at 2 0, star 1 won, combo 0+1 25, star 2 won, score +637",
         {"..11", "0011"}},
        {"a mirrored passenger takes the mirrored cells",
         {{"...", "0.."}, {1, 4}},
         "lift 1; mirror 1; lift 1; drop 1 1 0",
         "lifted 1, mirrored 1, lifted 1, placed 1 at 1 0, star 1 won, combo 1+0 250, score +550",
         {"..1", "011"}},
    });
}

TEST(RoundRules, ALiftFromTheCarGivesBackCellsCombosAndStars) {
    // Passenger 1 has four cells and a combo of 25, so lifting it takes off 425. Six of the eight
    // cells are taken before the lift and two after, which is why the half-full star goes.
    const Board formed{{"..11", "0011"}, {2, 8}};
    // Putting back ends at +0, because the fall and the gain cancel out. In the last case three of
    // the ten cells are taken at first and six after the drop, so star 1 is won with it and lost
    // again by the lift.
    playCases({
        {"lifted: cells, then the combo, each star as it falls",
         formed,
         "lift 1",
         "star 1 lost, broken 0+1 25, star 2 lost, lifted 1, score -425",
         {"....", "00.."}},
        {"put back where the lift began: all of it again",
         formed,
         "lift 1; putback 1",
         "star 1 lost, broken 0+1 25, star 2 lost, lifted 1, put back 1, placed 1 at 2 0, star 1 won, combo "
         "0+1 25, "
         "star 2 won, score +0",
         {"..11", "0011"}},
        {"thrown from the car: gone, and no new passenger moves up",
         formed,
         "lift 1; throw 1",
         "star 1 lost, broken 0+1 25, star 2 lost, lifted 1, thrown 1, score -425",
         {"....", "00.."}},
        {"the score star falls with the first cell that takes the score below it",
         {{".....", "011.."}, {1, 2, 4}},
         "lift 2; drop 2 3 0; lift 2",
         "lifted 2, star 0 won, placed 2 at 3 0, star 1 won, star 0 lost, star 1 lost, lifted 2, score +0",
         {".....", "011.."}},
    });
}

TEST(RoundRules, MovesTheRoundDoesNotTakeChangeNothing) {
    // Passenger 0 stands in the car, 1 is waiting and 2 is next. The refused move itself leaves
    // score and board alone; the -200 in the case of the mirrored passenger comes from the lift
    // before it, which took two cells off the car.
    const Board board{{"....", "00.."}, {2, 8, 1}};
    playCases({
        {"the next passenger is not waiting yet",
         board,
         "lift 2",
         "refused not waiting, score +0",
         {"....", "00.."}},
        {"onto a taken cell",
         board,
         "lift 1; drop 1 1 0",
         "lifted 1, refused no fit, score +0",
         {"....", "00.."}},
        {"past the car's wall",
         board,
         "lift 1; drop 1 3 0",
         "lifted 1, refused no fit, score +0",
         {"....", "00.."}},
        {"a second lift while one is held",
         board,
         "lift 1; lift 0",
         "lifted 1, refused board locked, score +0",
         {"....", "00.."}},
        {"a passenger from the car cannot be mirrored",
         board,
         "lift 0; mirror 0",
         "lifted 0, refused not waiting, score -200",
         {"....", "...."}},
        {"a drop of a passenger not in hand",
         board,
         "drop 1 2 0",
         "refused not held, score +0",
         {"....", "00.."}},
        {"a start once the board is open",
         board,
         "start",
         "refused board locked, score +0",
         {"....", "00.."}},
    });
}

TEST(RoundRules, PassengersAreNumberedInTheOrderTheyAreDrawn) {
    // The numbers in the list are kinds, while the passengers are counted from 0 in the order of
    // that list. The passenger in the car is 0, so the draws begin at 1.
    BoardRound board({{"....", "00.."}, {2, 8, 1, 3}});
    Round& round = board.round();
    EXPECT_EQ(round.waiting(), 1);
    EXPECT_EQ(round.next(), 2);
    board.play("lift 1; drop 1 2 0");
    EXPECT_EQ(round.waiting(), 2);
    EXPECT_EQ(round.next(), 3);
    EXPECT_EQ(round.passenger(3).kind.number, 3);
    board.play("lift 2; throw 2");
    // A thrown waiting passenger is replaced by the next one, just as a placed one is, and keeps
    // its number with its place set to Thrown.
    EXPECT_EQ(round.waiting(), 3);
    EXPECT_EQ(round.thrownCount(), 1);
    EXPECT_EQ(round.passenger(2).place, RoundPassenger::Place::Thrown);
}
