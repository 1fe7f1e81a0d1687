#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/testing/ScenarioDriver.h"
#include "engine/testing/ScreenBounds.h"
#include "game/app/GameApp.h"
#include "game/progress/AudioManager.h"
#include "game/progress/DataManager.h"
#include "game/round/GameScene.h"
#include "game/session/StageManager.h"

using namespace engine;

namespace {

struct Shape {
    const char* name;
    Size frame;
};

void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.name; }

const Shape SHAPES[] = {
    {"3:4", {768, 1024}}, {"9:16", {540, 960}}, {"19.5:9", {540, 1170}}, {"20:9", {1080, 2400}}};

// The first station of the shipped data, as a player sees it, on phones of every shape.
class RoundBoundsTest : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        driver = std::make_unique<ScenarioDriver>(
            ScenarioDriver::Options{GetParam().frame, {TSUMEKOMI_BINARY_DIR "/assets/"}, 1});
        resetGame();
        ASSERT_TRUE(driver->startApplication(app));
        round = dynamic_cast<GameScene*>(driver->getRunningScene()->getTopLayer());
        ASSERT_NE(round, nullptr);
        driver->advanceSeconds(4);  // past the start sequence
    }
    void TearDown() override {
        driver.reset();
        resetGame();
    }
    static void resetGame() {
        StageManager::getInstance()->reset();
        DataManager::getInstance()->reset();
        AudioManager::getInstance()->reset();
    }
    void expectAllInside(const Node& node) const {
        const auto faults = ScreenBounds::outside(node, DECORATIONS);
        EXPECT_TRUE(faults.empty()) << ScreenBounds::describe(faults);
    }
    // The car's body, the platform and its shadow run on past the screen's edges; the
    // doors slide out of sight.
    inline static const std::set<std::string> DECORATIONS = {"#37", "#38", "#39", "#43", "#44"};

    GameApp app{[] { return GameScene::createScene(); }};
    std::unique_ptr<ScenarioDriver> driver;
    GameScene* round = nullptr;
};

}  // namespace

TEST_P(RoundBoundsTest, TheRoundShowsEveryControlInFull) { expectAllInside(*driver->getRunningScene()); }

TEST_P(RoundBoundsTest, ThePauseWindowFitsTheScreen) {
    round->pauseGame();
    driver->advanceSeconds(1);
    const Node* window = round->getChildByTag(GameScene::TAG_PAUSE_WINDOW);
    ASSERT_NE(window, nullptr);
    expectAllInside(*window);
}

TEST_P(RoundBoundsTest, TheResultWindowFitsTheScreen) {
    driver->advanceSeconds(round->getGameTimer() + 8);
    const Node* window = round->getChildByTag(GameScene::TAG_RESULT_WINDOW);
    ASSERT_NE(window, nullptr);
    expectAllInside(*window);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoundBoundsTest, ::testing::ValuesIn(SHAPES));
