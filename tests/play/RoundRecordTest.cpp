/*
 * Checks the text form of a recorded round in memory, without running a game. A recording is a
 * header line, one line for each move and a closing round line; reading it gives a record, or
 * nothing and a message that names the faulty line. The constants below are joined into whole
 * recordings, and the fault cases swap or add single pieces so that one rule at a time is broken.
 * The closing line is also read by itself, as the outcome of a round.
 */
#include <gtest/gtest.h>

#include "game/play/RoundRecordText.h"

namespace {

// The seed is above the largest signed 32-bit number, 2147483647, yet fits in an unsigned one, so
// a reader that went through a signed int would not give it back.
const std::string HEADER =
    "tsumekomi-round 1 data=00ff00ff00ff00ff line=2 station=7 items=time,rare time=60 seed=4000000000\n";
const std::string SUMMARY = "round line=2 stage=7 score=1200 cars=1 full=0 combos=1 cleared=0 stars=010\n";
// Ten moves that use every kind of move line found in these tests. Two of them share step 52: a
// step may repeat, it just may not go back. After the mirroring the passenger is lifted anew
// before the throw.
const std::string MOVES =
    "0 start\n40 lift 0\n52 drop 0 3 1\n52 lift 1\n60 mirror 1\n61 lift 1\n70 throw 1\n"
    "90 send\n400 lift 2\n420 putback 2\n";

// Gives `count` lines in all, the start included, at steps 0 to count - 1. A recording built with
// 2000 is right at the limit.
std::string moves(int count) {
    std::string text = "0 start\n";
    for (int i = 1; i < count; ++i) text += std::to_string(i) + " send\n";
    return text;
}

}  // namespace

TEST(RoundRecordText, AReadRecordingWritesBackTheSameText) {
    std::string error;
    const auto record = RoundRecordText::read(HEADER + MOVES + SUMMARY, error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(record->fingerprint, 0x00ff00ff00ff00ffu);
    EXPECT_EQ(record->line, 2);
    EXPECT_EQ(record->station, 7);
    // The fields stand in the order time, score, rare, so "time,rare" leaves the middle one false.
    EXPECT_EQ(record->items, (RoundItems{true, false, true}));
    EXPECT_EQ(record->timeLimit, 60);
    EXPECT_EQ(record->seed, 4000000000u);
    ASSERT_EQ(record->moves.size(), 10u);
    EXPECT_EQ(record->moves[2], (RoundRecord::Move{52, {RoundMove::Kind::Drop, 0, 3, 1}}));
    // The record holds its round line without the line end, which is therefore added for the
    // comparison.
    EXPECT_EQ(record->summary + "\n", SUMMARY);
    EXPECT_EQ(record->outcome(), (RoundOutcome{2, 7, 1200, false, {false, true, false}}));
    EXPECT_EQ(RoundRecordText::write(*record), HEADER + MOVES + SUMMARY);

    // The smallest record: no items, no moves, and zero for line, station and seed. It is written
    // first and then read, the other way round from the text above.
    const RoundRecord plain{
        1, 0, 0, {}, 45, 0, {}, "round line=0 stage=0 score=0 cars=1 full=0 combos=0 cleared=0 stars=000"};
    EXPECT_EQ(RoundRecordText::read(RoundRecordText::write(plain), error), plain) << error;
    // Exactly 2000 moves are still taken; the fault cases below show that 2001 are not.
    EXPECT_TRUE(RoundRecordText::read(HEADER + moves(2000) + SUMMARY, error)) << error;
}

TEST(RoundRecordText, TheFirstFaultIsNamedByItsLine) {
    const std::string good = HEADER + MOVES;
    const struct {
        const char* what;
        std::string text;
        std::string error;
    } cases[] = {
        {"nothing", "", "line 1: not a header"},
        {"another version", "tsumekomi-round 2" + HEADER.substr(17) + SUMMARY, "line 1: not a header"},
        {"items out of their order",
         "tsumekomi-round 1 data=00ff00ff00ff00ff line=2 station=7 items=rare,time "
         "time=60 seed=1\n" +
             SUMMARY,
         "line 1: not a header"},
        {"a leading zero",
         "tsumekomi-round 1 data=00ff00ff00ff00ff line=2 station=07 items=- time=60 seed=1\n" + SUMMARY,
         "line 1: not a header"},
        {"a line past the four",
         "tsumekomi-round 1 data=00ff00ff00ff00ff line=4 station=7 items=- time=60 seed=1\n" + SUMMARY,
         "line 1: not a header"},
        {"a seed past 32 bits",
         "tsumekomi-round 1 data=00ff00ff00ff00ff line=2 station=7 items=- time=60 "
         "seed=4294967296\n" +
             SUMMARY,
         "line 1: not a header"},
        {"Windows line ends",
         "tsumekomi-round 1 data=00ff00ff00ff00ff line=2 station=7 items=- time=60 seed=1\r\n" + SUMMARY,
         "line 1: not a header"},
        {"no move", HEADER + "0 start\n40 jump 0\n" + SUMMARY, "line 3: not a step and a move"},
        {"a move without its step", HEADER + "lift 0\n" + SUMMARY, "line 2: not a step and a move"},
        {"two spaces", HEADER + "0  start\n" + SUMMARY, "line 2: not a step and a move"},
        {"a drop without its row", HEADER + "5 drop 0 3\n" + SUMMARY, "line 2: not a step and a move"},
        {"a step going back", HEADER + "10 start\n9 lift 0\n" + SUMMARY, "line 3: the step goes back"},
        {"an empty line", HEADER + "0 start\n\n" + SUMMARY, "line 3: not a step and a move"},
        {"lines after the round line", HEADER + SUMMARY + "0 start\n", "line 2: not a step and a move"},
        {"no round line", good, "line 11: not the round line of line 2 station 7"},
        {"the round line of another station",
         HEADER + "round line=2 stage=8 score=1 cars=1 full=0 combos=0 "
                  "cleared=0 stars=000\n",
         "line 2: not the round line"},
        {"a round line with four stars",
         HEADER + "round line=2 stage=7 score=1 cars=1 full=0 combos=0 cleared=0 "
                  "stars=0000\n",
         "line 2: not the round line"},
        {"only a header", HEADER, "line 2: the recording ends without its round line"},
        {"more than 2,000 moves", HEADER + moves(2001) + SUMMARY, "line 2002: more than 2000 moves"},
        {"more than 64 KB", HEADER + std::string(64 * 1024, 'x') + "\n" + SUMMARY,
         "line 1: the recording is larger than 65536 bytes"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(RoundRecordText::read(c.text, error)) << c.what;
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.what << ": " << error;
        // The message has to fit on one line, because the game and the tool print it as part of a
        // line of their own.
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
    }
}

TEST(RoundOutcome, ReadsARoundLineAndNothingElse) {
    const auto won = RoundOutcome::read("round line=3 stage=20 score=41200 cars=3 full=2 combos=4 cleared=1 stars=111");
    ASSERT_TRUE(won);
    // In order: line, station, score, whether the stage was cleared, and the three stars. The
    // counts of cars, full cars and combos must be in the text but are not compared here.
    EXPECT_EQ(*won, (RoundOutcome{3, 20, 41200, true, {true, true, true}}));
    EXPECT_TRUE(won->allStars());
    // A cleared stage does not make up for a missing star.
    EXPECT_FALSE((RoundOutcome{0, 0, 0, true, {true, false, true}}.allStars()));
    // Each text breaks a single rule: the fields have a fixed order and none may be missing or
    // added, numbers have no sign or leading zero, and the flags are 0 or 1.
    const char* const faults[] = {
        "",
        "round line=3 stage=20 score=41200 cars=3 full=2 combos=4 cleared=1",
        "round line=3 stage=20 score=41200 cars=3 full=2 combos=4 cleared=1 stars=111 more=1",
        "round line=3 stage=20 score=041200 cars=3 full=2 combos=4 cleared=1 stars=111",
        "round line=3 stage=20 score=-1 cars=3 full=2 combos=4 cleared=1 stars=111",
        "round line=3 stage=20 score=1 cars=3 full=2 combos=4 cleared=2 stars=111",
        "round line=3 stage=20 score=1 cars=3 full=2 combos=4 cleared=1 stars=1x1",
        "round line=3 stage=20 cars=3 score=1 full=2 combos=4 cleared=1 stars=111",
        "result line=3 stage=20 score=1 cars=3 full=2 combos=4 cleared=1 stars=111",
    };
    for (const char* text : faults) EXPECT_FALSE(RoundOutcome::read(text)) << text;
}
