/*
 * Steps rounds through time and checks at which step things happen: the seconds, the stages of a
 * car change and the end of the round. The clock runs at 30 steps a second and moves take no steps
 * of their own, so the waits in a script alone decide how far it gets. Where a car is full or
 * sent, the checks also follow its tally and bonus through the stages of leaving.
 */
#include <gtest/gtest.h>

#include "game/play/RoundSummary.h"
#include "tests/play/BoardRound.h"

namespace {

// What each step of the clock brought, as "step: event" lines; seconds as "second N".
std::vector<std::string> timeline(BoardRound& board, int steps) {
    std::vector<std::string> lines;
    for (int i = 0; i < steps; ++i) {
        // The step number is read after the advance, so the first step is labelled 1 and not 0.
        for (const RoundEvent& e : board.round().advance(Round::STEP)) {
            std::string text = e.kind == RoundEvent::Kind::SecondPassed ? "second " + std::to_string(e.value)
                                                                        : BoardRound::told(e);
            // Events for which `told` gives an empty text are left out of the list.
            if (!text.empty()) lines.push_back(std::to_string(board.round().steps()) + ": " + text);
        }
    }
    return lines;
}

// Passenger 0 fills one column of a car two cells wide and high. The second of its kind fills the
// other column, and the last passenger fills a whole empty car by itself.
const Board HALF_FULL{{"0.", "0."}, {3, 3, 8}};

}  // namespace

// Doors 0.7 s, slides 0.3 s each: 21 + 9 + 9 + 21 steps, each stage from the step after the last.
// The clock shows a new whole second on the first step: 60 s show 59 at once.
TEST(RoundCarChange, AFullCarLeavesWithItsBonusAndLocksTheBoardUntilTheNextOneOpens) {
    BoardRound board(HALF_FULL);
    EXPECT_EQ(board.play("lift 1; drop 1 1 0"), "lifted 1, placed 1 at 1 0, car full, score +200");
    EXPECT_TRUE(board.round().isCarAway());
    EXPECT_EQ(board.play("lift 2; send"), "refused car away, refused car away, score +0");
    // The doors take steps 1 to 21, the slide out ends at 30, the slide in at 39 and the opening
    // at 60, so after 59 steps the board is still locked. Star 0 comes at 21, when the bonus is
    // added.
    EXPECT_EQ(timeline(board, 59),
              (std::vector<std::string>{"1: second 59", "21: star 0 won", "21: car left", "30: car coming",
                                        "31: second 58", "39: car arrived"}));
    EXPECT_TRUE(board.round().isLocked());
    EXPECT_EQ(timeline(board, 1), (std::vector<std::string>{"60: car ready"}));
    EXPECT_FALSE(board.round().isLocked());
    // Four cells at 100 points each and the bonus of 10000 for a full car. The bonus came when the
    // car left, not when it became full.
    EXPECT_EQ(board.round().score(), 400 + 10000);
    EXPECT_EQ(board.round().fullCars(), 1);
    EXPECT_EQ(board.picture(), (std::vector<std::string>{"..", ".."}));
    // The new car is full again, but +400 holds no bonus yet, as its doors have not closed.
    EXPECT_EQ(board.play("lift 2; drop 2 0 0"), "lifted 2, placed 2 at 0 0, car full, score +400");
}

TEST(RoundCarChange, ASentCarIsTalliedAsItIsAndOnlyTheFirstCarJudgesTheRideRate) {
    BoardRound board({{"0...", "0..."}, {3, 8, 8}});
    EXPECT_EQ(board.play("send; wait 60"),
              "car sent, car left, car coming, car arrived, car ready, score +0");
    ASSERT_EQ(board.round().tallies().size(), 1u);
    EXPECT_EQ(board.round().tallies()[0].score, 200);
    // Two of eight cells are taken, which makes 25 percent.
    EXPECT_EQ(board.round().tallies()[0].rideRate, 25);
    EXPECT_EQ(board.round().passenger(0).place, RoundPassenger::Place::Gone);
    // Eight cells and a combo of 40 give +840. The score passes 900 with the second passenger, and
    // this car is full, yet star 1 stays unwon because the first car left under half full.
    EXPECT_EQ(board.play("lift 1; drop 1 0 0; lift 2; drop 2 2 0"),
              "lifted 1, placed 1 at 0 0, lifted 2, star 0 won, placed 2 at 2 0, combo 2+1 40, car full, "
              "score +840");
    EXPECT_FALSE(board.round().hasStar(1));
}

// The round ends as its last second begins: a round of 3 s is played for 2 s and a step.
TEST(RoundTime, SecondsCountDownOnTheRoundsStepsAndNothingMovesAfterTimeUp) {
    BoardRound board({.car = {"..", "0."}, .kinds = {1, 1}, .timeLimit = 3});
    EXPECT_EQ(timeline(board, 100),
              (std::vector<std::string>{"1: second 2", "31: second 1", "61: second 0", "61: time up"}));
    // The list above asked for 100 steps, but the round stops counting at 61, its last.
    EXPECT_EQ(board.round().steps(), 61);
    EXPECT_TRUE(board.round().isTimeUp());
    EXPECT_EQ(board.play("lift 1; send"), "refused time up, refused time up, score +0");
    EXPECT_EQ(RoundSummary::line(board.round()),
              "round line=0 stage=0 score=100 cars=1 full=0 combos=0 cleared=0 stars=000");
}

TEST(RoundTime, TheHurrySignAtFifteenAndTheTimeItemsThirtySeconds) {
    BoardRound hurried({.car = {".."}, .kinds = {1}, .timeLimit = 16});
    EXPECT_EQ(timeline(hurried, 20), (std::vector<std::string>{"1: second 15", "1: hurry up"}));
    BoardRound longer({.car = {".."}, .kinds = {1}, .items = {.time = true}, .timeLimit = 3});
    EXPECT_EQ(longer.round().fullTime(), 33);
    // The time item makes 3 seconds into 33, and the round ends on the first step of the last
    // second: 32 * 30 + 1 = 961.
    EXPECT_EQ(timeline(longer, 33 * 30).back(), "961: time up");
}

// With a limit of 2 seconds the time is up at step 31. Doors that begin to close at step 20 would
// need until 41, so that car is tallied at time-up; those that begin at 5 are done at 26, so that
// car was tallied already. A car filled at step 0 is gone by 30, and the next one, still sliding
// in, makes the second tally.
TEST(RoundTime, TimeUpPutsBackTheHeldPassengerAndTalliesTheCarAtThePlatformOnce) {
    const struct {
        const char* what;
        Board board;
        const char* moves;
        const char* story;
        int cars;
    } cases[] = {
        {"a passenger from the pool goes back to it",
         {.car = {"....", "00.."}, .kinds = {2, 8}, .timeLimit = 2},
         "lift 1; wait 31",
         "lifted 1, put back 1, time up, score +0",
         1},
        {"a passenger from the car stands again",
         {.car = {"....", "00.."}, .kinds = {2, 8}, .timeLimit = 2},
         "lift 0; wait 31",
         "lifted 0, put back 0, placed 0 at 0 0, time up, score +0",
         1},
        {"a car still closing its doors is tallied at time-up",
         {.car = HALF_FULL.car, .kinds = {3, 3}, .timeLimit = 2},
         "wait 20; lift 1; drop 1 1 0; wait 11",
         "lifted 1, placed 1 at 1 0, car full, time up, star 0 won, score +10200",
         1},
        {"a car tallied as it left is not tallied again while it slides out",
         {.car = HALF_FULL.car, .kinds = {3, 3}, .timeLimit = 2},
         "wait 5; lift 1; drop 1 1 0; wait 26",
         "lifted 1, placed 1 at 1 0, car full, star 0 won, car left, time up, score +10200",
         1},
        {"the empty car sliding in at time-up is tallied as it is",
         {.car = HALF_FULL.car, .kinds = {3, 3}, .timeLimit = 2},
         "lift 1; drop 1 1 0; wait 31",
         "lifted 1, placed 1 at 1 0, car full, star 0 won, car left, car coming, time up, score +10200",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoardRound board(c.board);
        EXPECT_EQ(board.play(c.moves), c.story);
        // Counts the tallies, so a car tallied twice or left out shows even where the story reads
        // the same.
        EXPECT_EQ(static_cast<int>(board.round().tallies().size()), c.cars);
        EXPECT_TRUE(board.round().isTimeUp());
    }
}
