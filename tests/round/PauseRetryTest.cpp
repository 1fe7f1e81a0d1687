#include "engine/nodes/MenuItemSprite.h"
#include "tests/round/RoundFixture.h"

using namespace engine;

namespace {
class PauseRetryTest : public RoundFixture {};
}  // namespace

// The pause window's もう一度 does what the result's does: a new round of the same station,
// full time, the bought items dropped.
TEST_F(PauseRetryTest, RetryStartsANewRoundOfTheSameStationWithoutTheBoughtItems) {
    StageManager::getInstance()->setIsAddTime(true);
    start(CAR_4X4);
    place(0, 0);
    round_->pauseGame();
    frame();
    Node* buttons = round_->getChildByTag(GameScene::TAG_PAUSE_WINDOW)->getChildByName("Buttons");
    auto* retry = buttons->getChildByName<MenuItemSprite>("RetryBtn");
    ASSERT_NE(retry, nullptr);
    // The row of three stays on screen.
    const Rect visible = Director::getInstance()->getVisibleRect();
    for (const Node* button : buttons->getChildren()) {
        EXPECT_GE(button->getBoundingBox().getMinX(), visible.getMinX());
        EXPECT_LE(button->getBoundingBox().getMaxX(), visible.getMaxX());
    }
    Scene* before = Director::getInstance()->getRunningScene();
    tap(centreOf(*retry));
    frame();
    ASSERT_NE(Director::getInstance()->getRunningScene(), before);
    EXPECT_FALSE(StageManager::getInstance()->getIsAddTime());
    EXPECT_EQ(StageManager::getInstance()->getStage(), CAR_4X4);
    auto* fresh = dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene()->getTopLayer());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->play().score(), 0);
}
