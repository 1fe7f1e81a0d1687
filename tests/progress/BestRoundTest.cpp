/*
 * Checks how a station's best round is kept on disk, with a temporary folder standing in for the
 * game's writable one. A round goes in through keep, which turns the previous file into a .bak
 * copy, and comes back through read, which fills in a problem text when it returns nothing.
 * exportCopy works from the same stored file and refuses when there is none. The damaged cases
 * skip keep: they plant the file by hand and then look at what read leaves in the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "game/play/RoundRecordText.h"
#include "game/progress/BestRound.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

RoundRecord recordScoring(int score, int line = 1, int station = 4) {
    RoundRecord r;
    r.fingerprint = 0x1234abcd;
    r.line = line;
    r.station = station;
    r.timeLimit = 60;
    r.seed = 7;
    r.moves = {{0, {RoundMove::Kind::Start}}, {40, {RoundMove::Kind::Lift, 0}}, {52, {RoundMove::Kind::Drop, 0, 1, 0}}};
    r.summary = "round line=" + std::to_string(line) + " stage=" + std::to_string(station) +
                " score=" + std::to_string(score) + " cars=1 full=0 combos=0 cleared=1 stars=100";
    return r;
}

class BestRoundTest : public ::testing::Test {
protected:
    void SetUp() override { FileUtils::getInstance()->setWritablePath(dir.path()); }

    TempFolder dir;
};

TEST_F(BestRoundTest, ANewBestIsReadBackAndThePreviousOneStaysAsItsCopy) {
    std::string problem;
    EXPECT_FALSE(BestRound::exists(1, 4));
    EXPECT_FALSE(BestRound::read(1, 4, problem));
    ASSERT_TRUE(BestRound::keep(recordScoring(900)));
    // The page flushes its folder to lasting storage after every file written whole.
    int flushes = 0;
    // Set after the first keep, so that the writes of the second one alone are counted.
    FileUtils::getInstance()->setWrittenHandler([&flushes] { ++flushes; });
    ASSERT_TRUE(BestRound::keep(recordScoring(1200)));
    // FileUtils outlives the test and the handler refers to the local counter, so it has to be
    // taken off before the test returns.
    FileUtils::getInstance()->setWrittenHandler(nullptr);
    EXPECT_EQ(flushes, 2);  // the previous one as the copy, then the new one
    EXPECT_TRUE(BestRound::exists(1, 4));
    EXPECT_FALSE(BestRound::exists(1, 5));
    EXPECT_EQ(BestRound::read(1, 4, problem), recordScoring(1200)) << problem;
    EXPECT_EQ(dir.read("best-1-4.txt.bak"), RoundRecordText::write(recordScoring(900)));
}

TEST_F(BestRoundTest, AnExportIsADatedCopyBesideTheBestAndNeedsABestThatReads) {
    std::string problem;
    EXPECT_FALSE(BestRound::exportCopy(1, 4, problem));
    EXPECT_FALSE(problem.empty());
    ASSERT_TRUE(BestRound::keep(recordScoring(900)));
    const std::optional<std::string> path = BestRound::exportCopy(1, 4, problem);
    ASSERT_TRUE(path) << problem;
    const std::string name = path->substr(dir.path().size());
    EXPECT_TRUE(std::regex_match(name, std::regex("best-1-4-20[0-9]{6}\\.txt"))) << name;
    EXPECT_EQ(dir.read(name), dir.read("best-1-4.txt"));
}

TEST_F(BestRoundTest, ARoundTooLongToKeepLeavesThePreviousBest) {
    ASSERT_TRUE(BestRound::keep(recordScoring(900)));
    RoundRecord endless = recordScoring(5000);
    // One move past the limit, the shortest round that must be refused. The three moves already
    // there stay, and the rest is padding.
    endless.moves.resize(RoundRecordText::MAX_MOVES + 1, {60, {RoundMove::Kind::SendCar}});
    LogCapture log;
    EXPECT_FALSE(BestRound::keep(endless));
    EXPECT_TRUE(log.contains("more than a best round keeps"));
    std::string problem;
    EXPECT_EQ(BestRound::read(1, 4, problem), recordScoring(900));
}

// A file that does not read is never played, and never lost: it is set aside under a
// dated name, where a bug report can still take it from.
TEST_F(BestRoundTest, AFileThatDoesNotReadIsKeptAsideAndNothingIsRead) {
    const std::string good = RoundRecordText::write(recordScoring(900));
    const struct {
        const char* what;
        std::string text;
        const char* kept;  // where the bytes are afterwards
        bool reportedDamaged;
    } cases[] = {
        {"damaged", "\x89PNG\r\n garbage", "best-1-4.txt.damaged-", true},
        {"truncated", good.substr(0, good.size() / 2), "best-1-4.txt.damaged-", true},
        {"oversized", good + std::string(RoundRecordText::MAX_BYTES, '#'), "best-1-4.txt.damaged-", true},
        {"another station's", RoundRecordText::write(recordScoring(900, 2, 3)), "best-1-4.txt", false},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        FileUtils::getInstance()->setWritablePath(folder.path());
        folder.write("best-1-4.txt", c.text);
        LogCapture log;
        std::string problem;
        EXPECT_FALSE(BestRound::read(1, 4, problem)) << c.what;
        EXPECT_FALSE(problem.empty()) << c.what;
        bool kept = false;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            // Matched by prefix, since the dated ending varies, and the bytes must be unchanged
            // too. For another station's record the prefix is the file's own name: a record that
            // reads but sits in the wrong place is refused without a damage report.
            if (name.rfind(c.kept, 0) == 0) kept = folder.read(name) == c.text;
        }
        EXPECT_TRUE(kept) << c.what;
        EXPECT_EQ(log.contains("is damaged"), c.reportedDamaged) << c.what;
    }
    FileUtils::getInstance()->setWritablePath(dir.path());
}

}  // namespace
