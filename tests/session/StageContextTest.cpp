/*
 * Checks the shared record of the chosen line, station, items and new-station flags, and the digit
 * grouping of numbers. The fixture's tests work on one singleton, so what a test sets would reach
 * the next one if it were not reset in between.
 */
#include <gtest/gtest.h>

#include "game/session/StageManager.h"
#include "game/ui/Config.h"

class StageContextTest : public ::testing::Test {
protected:
    // Without this the fresh-context test would depend on which tests ran before it.
    void TearDown() override { StageManager::getInstance()->reset(); }
    StageManager& stages = *StageManager::getInstance();
};

TEST_F(StageContextTest, FreshContextIsTheFirstStationOfTheYamanoteLine) {
    EXPECT_EQ(stages.getArea(), 0);
    EXPECT_EQ(stages.getStage(), 0);
    EXPECT_EQ(stages.getAreaName(), "山手線");
    EXPECT_EQ(stages.getMaxStage(), 23);
    EXPECT_FALSE(stages.getIsScoreUp() || stages.getIsAddTime() || stages.getIsRareBlock() ||
                 stages.getIsNewStage());
}

TEST_F(StageContextTest, ResetDataDropsOnlyTheItems) {
    stages.setArea(2);
    stages.setStage(5);
    stages.setIsScoreUp(true);
    stages.setIsAddTime(true);
    stages.setIsRareBlock(true);
    stages.setIsNewStageYmt(true);
    stages.setIsNewStageSo(true);
    // Unlike reset, this keeps the line, the station and the new-station flags, so it can drop
    // used items without losing the player's place.
    stages.resetData();
    EXPECT_FALSE(stages.getIsScoreUp() || stages.getIsAddTime() || stages.getIsRareBlock());
    EXPECT_EQ(stages.getArea(), 2);
    EXPECT_EQ(stages.getStage(), 5);
    EXPECT_TRUE(stages.getIsNewStageYmt() && stages.getIsNewStageSo());
}

TEST_F(StageContextTest, NewStageFlagFollowsTheCurrentLine) {
    stages.setArea(2);
    // There is one flag per line, and this call writes the one of the current area; after the
    // switch to area 1 the same getter reads another flag.
    stages.setIsNewStage(true);
    EXPECT_TRUE(stages.getIsNewStageCh());
    EXPECT_FALSE(stages.getIsNewStageYmt() || stages.getIsNewStageSai() || stages.getIsNewStageSo());
    stages.setArea(1);
    EXPECT_FALSE(stages.getIsNewStage());
    // An area outside the four lines has no flag: the write is dropped, the name falls back to the
    // first line's and there are no stations.
    stages.setArea(7);
    stages.setIsNewStage(true);
    EXPECT_FALSE(stages.getIsNewStage());
    EXPECT_EQ(stages.getAreaName(), "山手線");
    EXPECT_EQ(stages.getMaxStage(), 0);
}

TEST_F(StageContextTest, StationsPerLine) {
    const struct {
        int area, stations;
        const char* name;
    } lines[] = {
        {0, 23, "山手線"}, {1, 17, "埼京線"}, {2, 23, "中央線"}, {3, 21, "総武線"}, {-1, 0, "山手線"}};
    for (const auto& line : lines) {
        // For a whole number, 3 - area never equals area, so a result taken from the current line
        // would show up.
        stages.setArea(3 - line.area);  // the argument, not the current line, counts
        EXPECT_EQ(StageManager::getMaxStage(line.area), line.stations) << line.area;
        stages.setArea(line.area);
        EXPECT_EQ(stages.getAreaName(), line.name) << line.area;
    }
}

TEST(NumberFormat, GroupsDigitsByThree) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "0"},        {999, "999"},      {1000, "1,000"},
                 {9999, "9,999"}, {10000, "10,000"}, {1000005, "1,000,005"}};
    for (const auto& c : cases) EXPECT_EQ(Config::numberFormat(c.value), c.text) << c.value;
}
