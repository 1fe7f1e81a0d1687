#pragma once

#include <string>

#include "game/autoplay/AutoPlayer.h"
#include "game/progress/BestRound.h"
#include "tests/round/RoundFixture.h"

// Rounds of the fixture's stations drawn from their own supply, as the game plays them, by
// the autoplay player.
class AutoplayedRoundFixture : public RoundFixture {
protected:
    // The station's round played to its result; its summary line ("" when it never ended).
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
        engine::FileUtils* files = engine::FileUtils::getInstance();
        return files->getStringFromFile(files->getWritablePath() + BestRound::fileName(0, stage)).value_or("");
    }
};
