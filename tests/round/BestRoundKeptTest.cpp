#include "game/autoplay/AutoPlayer.h"
#include "game/data/ComboTable.h"
#include "game/play/RoundRecordText.h"
#include "game/play/RoundReplay.h"
#include "game/progress/BestRound.h"
#include "tests/round/RoundFixture.h"

namespace {

class BestRoundKeptTest : public RoundFixture {
protected:
    // The station's round from its own draws, played by the autoplay player to its result.
    std::string autoplay(int stage) {
        StageManager::getInstance()->setArea(0);
        StageManager::getInstance()->setStage(stage);
        engine::Scene* scene = GameScene::createScene();
        EXPECT_NE(scene, nullptr) << GameScene::lastError();
        driver().startScene(scene);
        std::string summary;
        AutoPlayer player([&summary](const std::string& line) { summary = line; });
        for (int frames = 0; summary.empty() && frames < 30 * 120; ++frames) frame();
        return summary;
    }
    std::string bestFile(int stage) const {
        return engine::FileUtils::getInstance()
            ->getStringFromFile(engine::FileUtils::getInstance()->getWritablePath() + BestRound::fileName(0, stage))
            .value_or("");
    }
};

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
    EXPECT_NE(summary.find(" score=" + std::to_string(score) + " "), std::string::npos) << score;
    const std::optional<Round> replayed = RoundReplay(ComboTable::shared(), GameScene::BLOCKS_TABLE).play(*best, problem);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(problem, "");
}

TEST_F(BestRoundKeptTest, ARoundBelowTheBestLeavesTheBestRoundAlone) {
    ASSERT_NE(autoplay(CAR_5X4).find("cleared=1"), std::string::npos);
    const std::string kept = bestFile(CAR_5X4);
    ASSERT_FALSE(kept.empty());
    DataManager::getInstance()->setBestScore(0, CAR_5X4, 1000000);
    ASSERT_NE(autoplay(CAR_5X4).find("cleared=1"), std::string::npos);
    EXPECT_EQ(bestFile(CAR_5X4), kept);
}

}  // namespace
