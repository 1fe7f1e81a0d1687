/*
 * Checks when a finished round is stored as a station's best: a new best score keeps its record,
 * items included, and that record replays without a problem, while a lower score leaves the stored
 * file as it was. Both tests let the autoplayer produce the rounds.
 */
#include "game/data/ComboTable.h"
#include "game/play/RoundRecordText.h"
#include "game/play/RoundReplay.h"
#include "tests/round/AutoplayedRoundFixture.h"

namespace {

class BestRoundKeptTest : public AutoplayedRoundFixture {};

TEST_F(BestRoundKeptTest, ANewBestScoreKeepsItsRoundWithItsItemsAndItReplaysToTheSameEnd) {
    StageManager::getInstance()->setIsAddTime(true);
    const std::string summary = autoplay(CAR_5X4);
    ASSERT_NE(summary.find("cleared=1"), std::string::npos) << summary;
    std::string problem;
    const std::optional<RoundRecord> best = BestRound::read(0, CAR_5X4, problem);
    ASSERT_TRUE(best) << problem;
    EXPECT_TRUE(best->items.time);
    EXPECT_FALSE(best->items.score);
    EXPECT_EQ(best->summary, summary);
    const int score = DataManager::getInstance()->getBestScore(0, CAR_5X4);
    // The space after the number matters: without it a score of 432 would also match 4321.
    EXPECT_NE(summary.find(" score=" + std::to_string(score) + " "), std::string::npos) << score;
    const std::optional<Round> replayed = RoundReplay(ComboTable::shared(), GameScene::BLOCKS_TABLE).play(*best, problem);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(problem, "");
}

TEST_F(BestRoundKeptTest, ARoundBelowTheBestLeavesTheBestRoundAlone) {
    ASSERT_NE(autoplay(CAR_5X4).find("cleared=1"), std::string::npos);
    const std::string kept = bestFile(CAR_5X4);
    ASSERT_FALSE(kept.empty());
    // This raises the saved score but not the round file, so the second round falls short and must
    // not replace the file.
    DataManager::getInstance()->setBestScore(0, CAR_5X4, 1000000);
    ASSERT_NE(autoplay(CAR_5X4).find("cleared=1"), std::string::npos);
    EXPECT_EQ(bestFile(CAR_5X4), kept);
}

}  // namespace
