/*
 * Runs the game and the round-replay tool as separate processes and judges them by exit status,
 * printed text and the recording file that passes between them. A round is recorded first, its
 * round line is picked out of the game's output, and the same line must then stand in the file and
 * in what a replay prints. Altered copies of a good recording must be refused with a reason. Each
 * test works in a temporary folder of its own, which holds the game's data directory as well as
 * the recordings.
 */
#include <gtest/gtest.h>

#include <regex>

#include "game/play/RoundRecordText.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TempFolder.h"

// Rounds of the game played by the autoplay player with --record, replayed by the replay
// tool through the round's rules alone: a sample of the balance table's stations.
namespace {

// Gives the first round line of the output up to its line end, or an empty string when there is
// none. The refusal tests rely on the empty string as the sign that no round line was printed.
std::string printedRound(const std::string& output) {
    std::smatch found;
    std::regex_search(output, found, std::regex("round line=[^\n]*"));
    return found.empty() ? "" : found.str();
}

// The autoplay player's round of `round` ("LINE STAGE --seed N ..."), recorded to `file`.
GameProcess recordRound(const TempFolder& folder, const std::string& round, const std::string& file) {
    // The path is joined to "data" without a separator, so it has to end in one. Every round
    // recorded in the same folder shares that data directory.
    return GameProcess::run("--headless --data-dir " + folder.path() + "data --autoplay --round " + round +
                            " --record " + file);
}

}  // namespace

TEST(RecordedRound, AutoplayedRoundsReplayThroughTheRulesToTheLineTheGamePrinted) {
    TempFolder folder;
    const char* const rounds[] = {"0 0 --seed 1", "1 8 --seed 2 --items time",
                                  "2 15 --seed 3 --items score,rare", "3 20 --seed 1"};
    std::string files;
    for (const char* round : rounds) {
        // The number is the length of the list of paths so far, not a count. It starts at 0, and
        // if the first path has 17 characters the second file is round18.txt, the space in front
        // being counted. The list grows on each pass, so no name comes twice.
        const std::string name = "round" + std::to_string(files.size()) + ".txt";
        const std::string file = folder / name;
        const GameProcess game = recordRound(folder, round, file);
        ASSERT_EQ(game.status, 0) << round << "\n" << game.output;
        const std::string printed = printedRound(game.output);
        ASSERT_FALSE(printed.empty()) << game.output;
        const std::string recorded = folder.read(name);
        // With a start position of 0, rfind can match only at the very beginning of the text.
        EXPECT_EQ(recorded.rfind("tsumekomi-round 1 data=", 0), 0u) << recorded.substr(0, 80);
        // The line ends on both sides make this a match of one whole line, so a longer line that
        // merely contains the printed one does not pass.
        EXPECT_NE(recorded.find("\n" + printed + "\n"), std::string::npos) << round;

        const GameProcess replay = GameProcess::runBuilt("tools/round-replay", file);
        EXPECT_EQ(replay.status, 0) << replay.output;
        EXPECT_NE(replay.output.find(file + ": " + printed + "\n"), std::string::npos) << replay.output;
        files += " " + file;
    }
    // All the recordings go to the tool again in one run, to check its closing count. The 4 in the
    // expected text is the number of entries in `rounds` and has to change with them.
    const GameProcess all = GameProcess::runBuilt("tools/round-replay", files);
    EXPECT_EQ(all.status, 0) << all.output;
    EXPECT_NE(all.output.find("4 of 4 recordings replay to their round lines"), std::string::npos)
        << all.output;
}

TEST(RecordedRound, TheReplayToolTellsARecordingThatDoesNotHoldFromOneThatDoesNotRead) {
    TempFolder folder;
    const std::string good = folder / "good.txt";
    ASSERT_EQ(recordRound(folder, "0 1 --seed 4", good).status, 0);
    const std::string text = folder.read("good.txt");
    // A 1 is put in front of the score, so 250 becomes 1250 and 0 becomes 10. The recording still
    // reads, but its round line no longer agrees with the moves, which gives status 1 and not 2.
    const std::string other = std::regex_replace(text, std::regex("score=(\\d+) cars"), "score=1$1 cars");
    std::string broken = text;
    broken.insert(broken.find('\n') + 1, "7 jump 0\n");
    // Status 1 stands for a recording that reads but replays to something else, 2 for one that
    // does not read. For the recording cut in half only "line " is expected, because where the cut
    // falls depends on the moves that were played.
    const struct {
        const char* what;
        std::string text;
        int status;
        std::string says;
    } cases[] = {
        {"a round line the rules do not reach", other, 1, "the replay ends in \"round line=0 stage=1 "},
        {"a line that is no move", broken, 2, "line 2: not a step and a move"},
        {"a recording cut short", text.substr(0, text.size() / 2), 2, "line "},
        {"a recording past 64 KB", text + std::string(64 * 1024, '#'), 2,
         "line 1: the recording is larger than 65536 bytes"},
    };
    for (const auto& c : cases) {
        const std::string file = folder.write("changed.txt", c.text);
        // The changed recording goes first and the good one second, so the count of 1 of 2 shows
        // that the tool carries on after a failure.
        const GameProcess replay = GameProcess::runBuilt("tools/round-replay", file + " " + good);
        EXPECT_EQ(replay.status, c.status) << c.what << "\n" << replay.output;
        EXPECT_NE(replay.output.find(file + ": " + c.says), std::string::npos) << replay.output;
        EXPECT_NE(replay.output.find("1 of 2 recordings"), std::string::npos) << replay.output;
    }
    const GameProcess unwritable = recordRound(folder, "0 1 --seed 4", folder.path() + "no/such/folder/round.txt");
    EXPECT_EQ(unwritable.status, 1) << unwritable.output;
    EXPECT_NE(unwritable.output.find("record: cannot write"), std::string::npos) << unwritable.output;
}

// A touch on the waiting passenger, one second of play, the pause window for ten seconds, one
// more second, the same touch: the round's clock counts the two seconds only.
TEST(RecordedRound, PausedTimeIsNoPartOfTheRoundsClock) {
    TempFolder folder;
    const std::string touch = "down 384 225\nmove 300 680\nup 300 680\n";
    // The last wait has to carry the round to its end, since a recording without its round line
    // does not read.
    const std::string script =
        folder.write("pause.txt", "wait 4\n" + touch + "wait 1\nkey back\nwait 10\nkey back\nwait 1\n" +
                                      touch + "wait 62\n");
    const GameProcess game = GameProcess::run("--headless --size 540x960 --data-dir " + folder.path() +
                                              "data --round 0 1 --seed 9 --script " + script + " --record " +
                                              folder.path() + "round.txt");
    ASSERT_EQ(game.status, 0) << game.output;
    std::string error;
    const auto record = RoundRecordText::read(folder.read("round.txt"), error);
    ASSERT_TRUE(record) << error;
    std::vector<int> lifts;
    for (const RoundRecord::Move& m : record->moves) {
        if (m.move.kind == RoundMove::Kind::Lift) lifts.push_back(m.step);
    }
    // Checked with ASSERT because the next line indexes both lifts.
    ASSERT_EQ(lifts.size(), 2u) << RoundRecordText::write(*record);
    // The round runs at 30 steps a second, so two played seconds are 60 steps. Had the ten paused
    // seconds counted too, the lifts would lie 360 steps apart.
    EXPECT_EQ(lifts[1] - lifts[0], 2 * 30);
    EXPECT_EQ(GameProcess::runBuilt("tools/round-replay", folder.path() + "round.txt").status, 0);
}

// A round recorded with --record, played back with --replay on the round's own scene, prints
// the round line the game printed as it was played.
TEST(RecordedRound, ReplayPlaysTheRecordingBackToTheSameRoundLine) {
    TempFolder folder;
    const char* const rounds[] = {"1 4 --seed 2 --items time,rare", "2 18 --seed 5"};
    for (const char* round : rounds) {
        const std::string file = folder / "round.txt";
        const GameProcess game = recordRound(folder, round, file);
        ASSERT_EQ(game.status, 0) << round << "\n" << game.output;
        // The playback gets a data directory of its own, so what it prints cannot rest on anything
        // the recording run left in "data".
        const GameProcess replay =
            GameProcess::run("--headless --data-dir " + folder.path() + "replayed --replay " + file);
        EXPECT_EQ(replay.status, 0) << round << "\n" << replay.output;
        EXPECT_EQ(printedRound(replay.output), printedRound(game.output)) << replay.output;
    }
}

// A recording that does not read or does not play back on the game's data is refused with one
// line, and kept as it was; so is --replay beside what would play the round otherwise.
TEST(RecordedRound, ReplayRefusesWhatItCannotPlayAndKeepsTheFile) {
    TempFolder folder;
    const std::string good = folder / "good.txt";
    ASSERT_EQ(recordRound(folder, "0 2 --seed 3", good).status, 0);
    const std::string text = folder.read("good.txt");
    std::string damaged = text;
    damaged.insert(damaged.find('\n') + 1, "7 jump 0\n");
    // The changed fingerprint keeps its 16 hex digits, so the header still reads and the refusal
    // has to come from comparing the data.
    const std::string otherData = std::regex_replace(text, std::regex("data=[0-9a-f]{16}"), "data=0123456789abcdef");
    // The sentence says that this replay cannot be played on the present data. The cause follows
    // it in brackets, in the wording the reader of recordings uses where the text is at fault.
    const std::string refused = "このリプレイは今のデータでは再生できません";
    const struct {
        const char* what;
        std::string text;
        std::string says;
    } recordings[] = {
        {"damaged", damaged, refused + " (line 2: not a step and a move"},
        {"cut short", text.substr(0, text.size() / 2), refused + " (line "},
        {"past 64 KB", text + std::string(64 * 1024, '#'), refused + " (line 1: the recording is larger"},
        {"made on other data", otherData, refused + " (the recording was made on other data"},
    };
    for (const auto& r : recordings) {
        const std::string file = folder.write("bad.txt", r.text);
        const GameProcess replay =
            GameProcess::run("--headless --data-dir " + folder.path() + "data --replay " + file);
        EXPECT_EQ(replay.status, 2) << r.what << "\n" << replay.output;
        EXPECT_NE(replay.output.find("tsumekomi: " + file + ": " + r.says), std::string::npos)
            << r.what << "\n" << replay.output;
        EXPECT_EQ(printedRound(replay.output), "") << r.what;
        // The bytes are compared with those written before the run, so a refusal that rewrote or
        // emptied the file would show here.
        EXPECT_EQ(folder.read("bad.txt"), r.text) << r.what;
    }
    const std::string script = folder.write("wait.txt", "wait 1\n");
    // The recording is the good one here, so the option beside it is the only ground for refusal.
    for (const std::string& beside : {std::string("--round 0 2"), std::string("--autoplay"), "--script " + script}) {
        const GameProcess replay =
            GameProcess::run("--headless --data-dir " + folder.path() + "data --replay " + good + " " + beside);
        EXPECT_EQ(replay.status, 2) << beside << "\n" << replay.output;
        EXPECT_NE(replay.output.find("--replay plays its recording alone"), std::string::npos) << replay.output;
        EXPECT_EQ(printedRound(replay.output), "") << beside;
    }
    EXPECT_EQ(folder.read("good.txt"), text);
}
