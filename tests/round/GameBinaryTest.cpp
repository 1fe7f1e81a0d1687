/*
 * Runs the game as a separate headless process and judges it by its exit status, its printed
 * output and the files it dumps. The tests cover the summary line of an autoplayed round, equal
 * results from equal seeds, the refusal of bad data or options with status 2, and the effect of
 * --verbose. Each test works in its own temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/support/GameProcess.h"
#include "tests/support/TempFolder.h"

namespace {

// A file that cannot be opened gives an empty string rather than an error, so callers have to
// check for emptiness themselves.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class GameBinaryTest : public ::testing::Test {
protected:
    TempFolder folder;
    // Ends in a space so that a test can append its own options directly.
    std::string common() const { return "--headless --data-dir " + folder.path() + "data "; }
};

}  // namespace

TEST_F(GameBinaryTest, AutoplayPrintsTheSummaryOfARound) {
    const GameProcess game = GameProcess::run(common() + "--round 0 0 --autoplay --seed 5");
    EXPECT_EQ(game.status, 0) << game.output;
    std::smatch found;
    // The search picks this line out of the rest of the output; only the score is captured, as
    // group 1.
    const std::regex summary(
        "round line=0 stage=0 score=(\\d+) cars=\\d+ full=\\d+ combos=\\d+ cleared=[01] stars=[01]{3}");
    ASSERT_TRUE(std::regex_search(game.output, found, summary)) << game.output;
    EXPECT_GT(std::stoi(found[1]), 0);
}

// The human-paced player draws its pace from the round's seed alone: the same line every run.
TEST_F(GameBinaryTest, TheHumanPlayerReplaysTheSameRoundOnTheSameSeed) {
    std::string lines[2];
    for (std::string& line : lines) {
        const GameProcess game =
            GameProcess::run(common() + "--round 0 0 --autoplay --player human --seed 5 --seconds 300");
        ASSERT_EQ(game.status, 0) << game.output;
        std::smatch found;
        ASSERT_TRUE(std::regex_search(game.output, found, std::regex("round line=0 stage=0 [^\n]*")))
            << game.output;
        // Copies the text out, since the match points into game.output, which is gone at the end
        // of the pass.
        line = found[0];
    }
    EXPECT_EQ(lines[0], lines[1]);
}

TEST_F(GameBinaryTest, TheSameSeedAndScriptReplayTheSameRound) {
    // The temporary stream closes at the end of this statement, so the script is completely
    // written before the game starts reading it.
    std::ofstream(folder.path() + "play.txt") << "wait 4\n"
                                                 "down 384 225\nmove 250 500\nmove 300 680\nup 300 680\n"
                                                 "wait 1.5\ntap 384 225\nwait 2\ndump end\n";
    std::string dumps[2];
    for (int run = 0; run < 2; ++run) {
        // Each run has its own data and dump folder, so nothing saved by the first can influence
        // the second or be mistaken for its dump.
        const std::string out = folder.path() + "run" + std::to_string(run);
        std::filesystem::create_directories(out);
        const GameProcess game =
            GameProcess::run("--headless --data-dir " + out + "/data --round 0 1 --seed 9 --script " +
                             folder.path() + "play.txt --dump-dir " + out);
        ASSERT_EQ(game.status, 0) << game.output;
        dumps[run] = readFile(out + "/end.json");
    }
    // Without this, two missing dumps would compare equal and the test would pass.
    EXPECT_FALSE(dumps[0].empty());
    EXPECT_EQ(dumps[0], dumps[1]);
}

TEST_F(GameBinaryTest, BadStationDataIsRefusedWithTheReason) {
    std::filesystem::create_directories(folder.path() + "assets/data");
    // The only station has a name but no name_en. Asking for station 5 still reports station 0,
    // which shows that the data is checked before the requested round is looked up.
    std::ofstream(folder.path() + "assets/data/yamanote_stage.plist")
        << "<plist><array><dict><key>name</key><string>x</string></dict></array></plist>";
    // Every station is read at launch, whichever round is asked for.
    for (const char* round : {"0 0", "0 5"}) {
        const GameProcess game =
            GameProcess::run(common() + "--assets " + folder.path() + "assets --round " + round);
        EXPECT_EQ(game.status, 2);
        EXPECT_NE(
            game.output.find("tsumekomi: data/yamanote_stage.plist: station 0: key \"name_en\" is missing"),
            std::string::npos)
            << game.output;
    }
}

// Each refused value ends the run with 2 and says why once.
TEST_F(GameBinaryTest, BadGameOptionsExitTwo) {
    // The first case ends the command line after one of the two numbers. The last one has
    // well-formed numbers and fails only when the station is looked up, hence its different
    // message.
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--round 0", "needs a value"},
        {"--round 4 0", "bad value '4 0'"},
        {"--round a b", "bad value 'a b'"},
        {"--items gold", "bad value 'gold'"},
        {"--player robot", "bad value 'robot'"},
        {"--round 0 999", "station 999: no such entry"},
    };
    for (const auto& c : cases) {
        const GameProcess game = GameProcess::run(common() + c.arguments);
        EXPECT_EQ(game.status, 2) << c.arguments << "\n" << game.output;
        size_t said = 0;
        // Counts the occurrences by searching on from one character past each hit, so a message
        // printed twice fails the test.
        for (size_t at = game.output.find(c.message); at != std::string::npos; at = game.output.find(c.message, at + 1))
            ++said;
        EXPECT_EQ(said, 1u) << c.arguments << "\n" << game.output;
    }
}

// The default log is what a player or a tester reads: the start, the scenes, the warnings;
// --verbose adds the round's debug lines.
TEST(GameBinary, TheDebugLinesShowOnlyWhenVerbose) {
    TempFolder folder;
    // The runs differ only in --verbose, so the extra lines can come from nothing else.
    const std::string run = "--headless --round 0 0 --seconds 5 --data-dir " + folder.path();
    const GameProcess quiet = GameProcess::run(run);
    ASSERT_EQ(quiet.status, 0) << quiet.output;
    EXPECT_NE(quiet.output.find("tsumekomi: headless at 540x960"), std::string::npos);
    EXPECT_NE(quiet.output.find("scene: GameScene"), std::string::npos);
    EXPECT_EQ(quiet.output.find("block number : "), std::string::npos) << quiet.output;
    const GameProcess verbose = GameProcess::run(run + " --verbose");
    ASSERT_EQ(verbose.status, 0);
    EXPECT_NE(verbose.output.find("block number : "), std::string::npos);
}
