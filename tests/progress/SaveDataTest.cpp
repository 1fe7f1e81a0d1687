/*
 * Drives the player's progress through its public calls and checks both what memory answers and
 * what lands in data.plist (coins, tutorial) and stage.plist (station records, current stations).
 * Tests change progress or write a save by hand, then restart and read it back, so that a result
 * comes from the file and not from what was still in memory. Several saves are short, too long or
 * out of range, and loading has to bring them within the lines' lengths without losing records.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "tests/progress/SaveFixture.h"

using namespace engine;

using SaveDataTest = SaveFixture;

TEST_F(SaveDataTest, FirstStartHasDefaults) {
    data.load();
    data.stageLoad();
    EXPECT_EQ(data.getCoin(), 0);
    EXPECT_FALSE(data.isTutorialEnd());
    EXPECT_TRUE(data.isReview());
    // Stations per line, in area order. The inner loop starts at 1 because the first station of a
    // line is open from the start.
    const int stations[4] = {23, 17, 23, 21};
    for (int area = 0; area < 4; ++area) {
        EXPECT_EQ(data.getClearState(area, 0), OPENED);
        for (int stage = 1; stage < stations[area]; ++stage)
            EXPECT_EQ(data.getClearState(area, stage), LOCKED);
        EXPECT_EQ(data.getStageClearNum(area), 0);
        EXPECT_FALSE(data.isAreaClear(area));
    }
}

TEST_F(SaveDataTest, CoinsStayWithinThePurse) {
    // 9997 + 3 would be 10000 and stops at 9999. Taking 9996 leaves 3, and taking 5 more stops at
    // 0 instead of going to -2.
    data.addCoin(9997);
    data.addCoin(3);
    EXPECT_EQ(data.getCoin(), 9999);
    data.decCoin(9996);
    data.decCoin(5);
    EXPECT_EQ(data.getCoin(), 0);
    data.addCoin(5);
    // A price equal to the purse can be paid; one coin more cannot.
    EXPECT_TRUE(data.isBuyItem(5));
    EXPECT_FALSE(data.isBuyItem(6));
}

TEST_F(SaveDataTest, ClearedStaysClearedAndTheBestScoreStays) {
    data.stageLoad();
    // State and score move upwards: OPENED after CLEARED and 4000 after 5000 are both ignored, so
    // replaying a station cannot cost progress.
    data.setClearState(0, 3, CLEARED);
    data.setClearState(0, 3, OPENED);
    EXPECT_EQ(data.getClearState(0, 3), CLEARED);
    data.setBestScore(0, 3, 5000);
    data.setBestScore(0, 3, 4000);
    EXPECT_EQ(data.getBestScore(0, 3), 5000);
    // Outside the lists: defaults read, nothing written.
    data.setClearState(0, 99, CLEARED);
    data.setAchievement(9, 0, 1);
    EXPECT_EQ(data.getClearState(0, 99), LOCKED);
    EXPECT_FALSE(data.getAchievement(9, 0, 1));
}

TEST_F(SaveDataTest, FilesFollowTheKeyTables) {
    data.stageLoad();
    data.addCoin(12);
    data.setTutorial(2);
    data.setClearState(1, 0, CLEARED);
    data.setAchievement(1, 0, 2);
    data.setBestScore(1, 0, 4321);
    // setCurStage takes no area and files the station under the one StageManager holds, so the
    // area has to be set first. Here 7 goes to _saiCurStage, and _ymtCurStage stays 0.
    StageManager::getInstance()->setArea(1);
    data.setCurStage(7);
    data.save();
    data.stageSave();

    const ValueMap user = readFile("data.plist");
    // Comparing the whole map also catches a key that was added, dropped or renamed, which would
    // cut players off from their existing saves.
    EXPECT_EQ(user, (ValueMap{{"_coin", 12}, {"_tutorial", 2}, {"_popupVersion", 0}, {"_reviewFlg", 0}}));
    const ValueMap stage = readFile("stage.plist");
    EXPECT_EQ(stage.size(), 8u);
    EXPECT_EQ(stage.at("_saiCurStage").asInt(), 7);
    EXPECT_EQ(stage.at("_ymtCurStage").asInt(), 0);
    EXPECT_EQ(stage.at("_chuo").asValueVector().size(), 23u);
    // Achievement indices count from 0 while the keys count from 1, so index 2 is stored as
    // achieve03.
    EXPECT_EQ(stage.at("_saikyo").asValueVector()[0], Value(ValueMap{{"state", 2},
                                                                     {"best_score", 4321},
                                                                     {"achieve01", false},
                                                                     {"achieve02", false},
                                                                     {"achieve03", true}}));

    restart();
    EXPECT_EQ(data.getCoin(), 12);
    EXPECT_TRUE(data.isTutorialEnd());
    EXPECT_EQ(data.getBestScore(1, 0), 4321);
    EXPECT_TRUE(data.getAchievement(1, 0, 2));
    EXPECT_EQ(data.getCurStage(), 7);
}

TEST_F(SaveDataTest, ShortSavedLineGrowsWithTheDataAndMissingLineGetsDefaults) {
    // Ten cleared records for a line of 23 stations: loading has to supply records 10 to 22
    // itself.
    ValueVector chuo;
    for (int i = 0; i < 10; ++i) {
        chuo.emplace_back(ValueMap{{"state", 2},
                                   {"best_score", 100},
                                   {"achieve01", true},
                                   {"achieve02", false},
                                   {"achieve03", false}});
    }
    // The file holds this one line, so area 3 has no list at all and must come up as on a first
    // start.
    FileUtils::getInstance()->writeValueMapToFile({{"_chuo", chuo}}, dir.path() + "stage.plist");
    data.stageLoad();
    EXPECT_EQ(data.getClearState(2, 9), CLEARED);
    EXPECT_EQ(data.getClearState(2, 10), OPENED);  // the station after a cleared one opens
    EXPECT_EQ(data.getClearState(2, 11), LOCKED);
    EXPECT_EQ(data.getClearState(2, 22), LOCKED);
    EXPECT_EQ(data.getClearState(3, 0), OPENED);
    EXPECT_EQ(data.getClearState(3, 20), LOCKED);
    EXPECT_EQ(data.getAchievementNum(2), 10);
}

// A save longer than its line (40 records for 23 stations): what lies beyond is carried
// through every save as it was, and never counts towards clears or stars.
TEST_F(SaveDataTest, RecordsBeyondALineAreCarriedThroughAndNeverCounted) {
    // Each of the 40 records has three stars, so counting them all would give 120. The right total
    // is 23 stations times 3, which is 69.
    ValueVector yamanote;
    for (int stage = 0; stage < 40; ++stage) {
        yamanote.emplace_back(ValueMap{{"state", CLEARED},
                                       {"best_score", 100 + stage},
                                       {"achieve01", true},
                                       {"achieve02", true},
                                       {"achieve03", true}});
    }
    writeFile("stage.plist", plist::toXml(Value(ValueMap{{"_yamanote", yamanote}, {"_ymtCurStage", 35}})));
    restart();
    EXPECT_EQ(data.getStageClearNum(0), 23);
    EXPECT_EQ(data.getAchievementNum(0), 69);
    EXPECT_TRUE(data.isAreaClear(0));
    StageManager::getInstance()->setArea(0);
    // The saved current station, 35, exists in the list but not on the line, so it must not be
    // handed out as it is.
    EXPECT_LT(data.getCurStage(), 23);
    EXPECT_EQ(data.getClearState(0, 30), LOCKED);
    // A real change to record 0 shows that the save below rewrote the list, so the surplus records
    // were written again and not merely left on disk.
    data.setBestScore(0, 0, 5000);
    data.stageSave();
    const ValueVector saved = readFile("stage.plist")["_yamanote"].asValueVector();
    ASSERT_EQ(saved.size(), 40u);
    EXPECT_EQ(saved[0].asValueMap().at("best_score").asInt(), 5000);
    for (size_t stage = 23; stage < 40; ++stage) EXPECT_TRUE(saved[stage] == yamanote[stage]) << stage;
}

TEST_F(SaveDataTest, ASavedCurrentStationOutsideItsLineBecomesTheLastOpenOne) {
    ValueVector saikyo;
    // Two cleared, one opened, one locked: the last open station is index 2, which is the expected
    // answer for each bad value below.
    for (int state : {2, 2, 1, 0}) {
        saikyo.emplace_back(ValueMap{{"state", state},
                                     {"best_score", 0},
                                     {"achieve01", false},
                                     {"achieve02", false},
                                     {"achieve03", false}});
    }
    // One value below the line, one just past its end (17 stations, indices 0 to 16) and one far
    // beyond.
    for (int saved : {-3, 17, 99999}) {
        SCOPED_TRACE(saved);
        FileUtils::getInstance()->writeValueMapToFile(
            {{"_saikyo", saikyo}, {"_saiCurStage", saved}, {"_ymtCurStage", 5}}, dir.path() + "stage.plist");
        restart();
        StageManager::getInstance()->setArea(StageManager::SAIKYO);
        EXPECT_EQ(data.getCurStage(), 2);
        StageManager::getInstance()->setArea(StageManager::YAMANOTE);
        EXPECT_EQ(data.getCurStage(), 5);  // inside its line, it stays
    }
}

TEST_F(SaveDataTest, ASavedTutorialValueOutsideItsStepsIsBroughtInside) {
    // The tutorial runs from 0 to 2. Values inside stay, -4 rises to 0, and 3 and 70000 drop to 2.
    for (auto [saved, loaded] : {std::pair{-4, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 2}, {70000, 2}}) {
        SCOPED_TRACE(saved);
        FileUtils::getInstance()->writeValueMapToFile({{"_tutorial", saved}}, dir.path() + "data.plist");
        restart();
        EXPECT_EQ(data.getTutorial(), loaded);
    }
}

// While the game runs its memory is the truth: a save that failed leaves an older file on
// disk, and coming back from the background must not load it over newer progress.
TEST_F(SaveDataTest, AFailedSaveNeverUndoesProgressAndTheNextSaveWritesIt) {
    data.load();
    data.stageLoad();
    data.addCoin(4);
    // The disk now holds 4 coins and station 0 not yet cleared. The changes after this save exist
    // in memory alone, so an old file loaded over them would show as 4 instead of 10.
    data.save();
    data.stageSave();
    data.addCoin(6);
    data.setClearState(0, 0, CLEARED);
    // The disk loses the new file just before it would replace the old one.
    FileUtils::getInstance()->setWriteHook([this](FileUtils::WriteStage stage) {
        // The hook is called at several write stages. Removing the temporary file at this one
        // leaves the rename nothing to move, so the save fails and the earlier data.plist stays.
        if (stage != FileUtils::WriteStage::BeforeRename) return;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            if (entry.path().filename().string().find(".tmp-") != std::string::npos)
                std::filesystem::remove(entry);
        }
    });
    engine::LogCapture capture;
    data.save();
    // The hook has to go before the later saves, or they would lose their files in the same way.
    FileUtils::getInstance()->setWriteHook(nullptr);
    EXPECT_TRUE(capture.contains("save failed..."));
    data.load();  // back from the background
    data.stageLoad();
    EXPECT_EQ(data.getCoin(), 10);
    EXPECT_EQ(data.getClearState(0, 0), CLEARED);

    data.save();
    data.stageSave();
    // Memory was already right before this point; the restart proves that the second attempt
    // reached the disk.
    restart();
    EXPECT_EQ(data.getCoin(), 10);
    EXPECT_EQ(data.getClearState(0, 0), CLEARED);
}

TEST_F(SaveDataTest, InterstitialPacing) {
    // Of five calls the second and the fifth answer yes. The counter ends at 5, so calls answered
    // with no are counted too.
    const bool expected[] = {false, true, false, false, true};
    for (bool answer : expected) EXPECT_EQ(data.isAdMobInterstitial(), answer);
    EXPECT_EQ(data.getAdMobNum(), 5);
}
