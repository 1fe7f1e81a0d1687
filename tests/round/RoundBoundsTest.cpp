#include <gtest/gtest.h>

#include <memory>

#include <cmath>

#include "engine/testing/ScreenBounds.h"
#include "game/progress/PlaySettings.h"
#include "tests/round/ShippedRound.h"
#include "tests/support/PhoneShapes.h"
#include "tests/support/ScreenChecks.h"

using namespace engine;

namespace {

// The first station of the shipped data, as a player sees it, on phones of every shape.
class RoundBoundsTest : public ::testing::TestWithParam<PhoneShape> {
protected:
    void SetUp() override {
        shipped = std::make_unique<ShippedRound>(GetParam().frame, 1);
        ASSERT_TRUE(shipped->launched);
        round = shipped->round();
        ASSERT_NE(round, nullptr);
        shipped->driver.advanceSeconds(4);  // past the start sequence
    }
    void expectAllInside(const Node& node) const {
        const auto faults = ScreenBounds::outside(node, DECORATIONS);
        EXPECT_TRUE(faults.empty()) << ScreenBounds::describe(faults);
    }
    // The car's body, the platform and its shadow run on past the screen's edges; the
    // doors slide out of sight.
    inline static const std::set<std::string> DECORATIONS = {"#37", "#38", "#39", "#43", "#44"};

    std::unique_ptr<ShippedRound> shipped;
    GameScene* round = nullptr;
};

}  // namespace

TEST_P(RoundBoundsTest, TheRoundShowsEveryControlInFull) {
    expectAllInside(*shipped->driver.getRunningScene());
    expectThumbSized(*shipped->driver.getRunningScene());
    expectReadable(*shipped->driver.getRunningScene(), shipped->driver);
}

// Left-handed, the platform row is mirrored: police box and next-car button on the pool's
// left, the next slot on its right, all of it on screen.
TEST_P(RoundBoundsTest, TheLeftHandedPlatformShowsEveryControlInFull) {
    PlaySettings::setLeftHanded(true);
    shipped->driver.startScene(GameScene::createScene());
    shipped->driver.advanceSeconds(4);
    const Scene* scene = shipped->driver.getRunningScene();
    expectAllInside(*scene);
    expectThumbSized(*scene);
    const auto x = [this](const std::string& path) {
        const Node* node = shipped->driver.findNode(path);
        return node ? ScenarioDriver::centreOf(*node).x : NAN;
    };
    const float pool = x("GameScene/#34");
    EXPECT_LT(x("GameScene/#45"), pool);
    EXPECT_LT(x("GameScene/#47/NextTrainBtn"), pool);
    EXPECT_GT(x("GameScene/#35"), pool);
}

TEST_P(RoundBoundsTest, ThePauseWindowFitsTheScreen) {
    round->pauseGame();
    shipped->driver.advanceSeconds(1);
    Node* window = round->getChildByTag(GameScene::TAG_PAUSE_WINDOW);
    ASSERT_NE(window, nullptr);
    expectAllInside(*window);
    expectThumbSized(*window);
    expectReadable(*window, shipped->driver);
}

TEST_P(RoundBoundsTest, TheResultWindowFitsTheScreen) {
    shipped->driver.advanceSeconds(round->play().timeLeft() + 8);
    Node* window = round->getChildByTag(GameScene::TAG_RESULT_WINDOW);
    ASSERT_NE(window, nullptr);
    expectAllInside(*window);
    expectThumbSized(*window);
    expectReadable(*window, shipped->driver);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoundBoundsTest, ::testing::ValuesIn(PHONE_SHAPES));
