#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/testing/ScenarioDriver.h"
#include "game/app/GameApp.h"
#include "game/app/Navigation.h"
#include "game/progress/AudioManager.h"
#include "game/progress/DataManager.h"
#include "game/round/GameScene.h"
#include "game/session/StageManager.h"
#include "game/ui/WindowFrame.h"

using namespace engine;

namespace {

// Every station of the four lines with the game's own data, so the longest combo names and
// condition texts all come by: the words of its goals stay on the panels that frame them.
class WindowTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver = std::make_unique<ScenarioDriver>(
            ScenarioDriver::Options{{768, 1024}, {TSUMEKOMI_BINARY_DIR "/assets/"}, 1});
        resetGame();
        DataManager::getInstance()->stageLoad();
        Navigation::install();
    }
    void TearDown() override {
        driver.reset();
        resetGame();
    }
    static void resetGame() { GameApp::forgetState(); }

    // Each station's round, its board open; `check` looks at it with the station named.
    template <typename Check>
    void forEveryStation(Check check) {
        for (int area = 0; area < 4; ++area) {
            for (int stage = 0; stage < StageManager::getMaxStage(area); ++stage) {
                SCOPED_TRACE("line " + std::to_string(area) + " station " + std::to_string(stage));
                StageManager::getInstance()->setArea(area);
                StageManager::getInstance()->setStage(stage);
                Scene* scene = GameScene::createScene();
                ASSERT_NE(scene, nullptr) << GameScene::lastError();
                driver->startScene(scene);
                driver->advanceSeconds(3.4f);
                check(*static_cast<GameScene*>(scene->getTopLayer()));
            }
        }
    }

    // Every label of `panel` inside it, `margin` in from its edges.
    static void expectLabelsInside(const Node& panel, float margin) {
        const Size size = panel.getContentSize();
        for (const Node* child : panel.getChildren()) {
            const auto* label = dynamic_cast<const Label*>(child);
            if (!label) continue;
            const Rect box = label->getBoundingBox();
            EXPECT_TRUE(box.getMinX() >= margin && box.getMaxX() <= size.width - margin &&
                        box.getMinY() >= margin && box.getMaxY() <= size.height - margin)
                << label->getString() << " spans " << box.getMinX() << ".." << box.getMaxX() << " x "
                << box.getMinY() << ".." << box.getMaxY() << " of " << size.width << " x " << size.height;
        }
    }

    // The result background's yellow line ends this far in; the score caption stands there.
    static constexpr float YELLOW_LINE = 13;
    std::unique_ptr<ScenarioDriver> driver;
};

}  // namespace

TEST_F(WindowTextsTest, ThePauseWindowsFourGoalLinesStayInsideTheirPanel) {
    forEveryStation([&](GameScene& round) {
        round.pauseGame();
        driver->advanceFrames(1);
        const Node* panel = driver->findNode("GameScene/#67/ConditionsWindow");
        ASSERT_NE(panel, nullptr);
        expectLabelsInside(*panel, WindowFrame::INSET);
    });
}

// The star captions, the longest combo names among them, stay on the result's background,
// inside its yellow line, and neither rule runs through a text.
TEST_F(WindowTextsTest, TheResultsStarCaptionsStayOnItsBackgroundAndClearOfItsRules) {
    forEveryStation([&](GameScene& round) {
        round.play().setGameTimer(0.1f);
        driver->advanceSeconds(4);
        const Node* background = driver->findNode("GameScene/#68/ResultBg");
        ASSERT_NE(background, nullptr);
        expectLabelsInside(*background, YELLOW_LINE);
        std::vector<float> ruleHeights;
        for (const Node* child : background->getChildren()) {
            if (const auto* rules = dynamic_cast<const DrawNode*>(child)) {
                for (const Vertex& vertex : rules->getVertices()) ruleHeights.push_back(vertex.position.y);
            }
        }
        ASSERT_FALSE(ruleHeights.empty());
        for (const Node* child : background->getChildren()) {
            const auto* label = dynamic_cast<const Label*>(child);
            if (!label) continue;
            const Rect box = label->getBoundingBox();
            const bool crossed = std::any_of(ruleHeights.begin(), ruleHeights.end(),
                                             [&](float y) { return y > box.getMinY() && y < box.getMaxY(); });
            EXPECT_FALSE(crossed) << "a rule crosses " << label->getString();
        }
    });
}
