/*
 * Plays the tutorial from the title screen through the map and two rounds, and measures each
 * script window as it comes up. A window appears only at its point in the script, so the taps,
 * drops and waits must keep this order. The helpers find a window on the map by path or in the
 * round by tag, check its frame and OK button, and count it.
 */
#include "engine/testing/ScreenBounds.h"
#include "game/tutorial/ScriptWindow.h"
#include "tests/tutorial/TutorialFixture.h"

namespace {

// Every script window of the map and of both rounds, with its OK button, stays inside the
// visible area at each shape of phone screen.
class ScriptWindowBoundsTest : public TutorialFixture, public ::testing::WithParamInterface<engine::Size> {
protected:
    // A failed ASSERT leaves this helper but not the test that called it, so the walk goes on and
    // the window stays uncounted.
    void expectWindowInside(engine::Node* blocker, const std::string& step) {
        SCOPED_TRACE(step);
        ASSERT_NE(blocker, nullptr);
        engine::Node* frame = blocker->getChildByName(ScriptWindow::NAME);
        engine::Node* ok = blocker->getChildByName(ScriptWindow::OK_MENU_NAME);
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(ok, nullptr);
        for (const engine::Node* part : {frame, ok}) {
            const auto faults = engine::ScreenBounds::outside(*part);
            EXPECT_TRUE(faults.empty()) << engine::ScreenBounds::describe(faults);
        }
        // Reached only when both parts were found; a part that is off screen fails the test but is
        // still counted.
        ++windows_;
    }
    void expectMapWindowInside(const std::string& step) {
        expectWindowInside(find("StageSelectScene/#20/#68"), step);
    }
    void expectRoundWindowInside(const std::string& step) {
        expectWindowInside(round()->getChildByTag(TutorialGameScene::TAG_SCRIPT), step);
    }
    void pressMapOk() { ASSERT_TRUE(tap("StageSelectScene/#20/#68/ScriptOkMenu/ScriptOk")); }
    int windows_ = 0;
};

TEST_P(ScriptWindowBoundsTest, EveryScriptWindowStaysOnScreen) {
    launch(GetParam(), [] { return TitleScene::createScene(); });
    run(2.1f);
    ASSERT_TRUE(tap("TitleScene/#17/StartBtn"));
    run(0.5f);
    expectMapWindowInside("map T1");
    pressMapOk();
    ASSERT_TRUE(tap("StageSelectScene/#20/#21/MapContent/#22/#10000/StationBtn"));
    ASSERT_TRUE(tap("StageSelectScene/#20/#27/PlayBtnMenu/PlayBtn"));
    frame();
    run(BOARD_OPENS);
    for (const char* step : {"round 1 T1", "round 1 T2"}) {
        expectRoundWindowInside(step);
        pressScriptOk();
    }
    // The next window is looked for only after a passenger has been dropped, so closing the second
    // one is not enough.
    dropWaitingOnCell(0, 0);
    for (const char* step : {"round 1 T3", "round 1 T4"}) {
        expectRoundWindowInside(step);
        pressScriptOk();
    }
    dropWaitingOnTrash();
    expectRoundWindowInside("round 1 T5");
    pressScriptOk();
    runToClosingWindow();
    expectRoundWindowInside("round 1 T6");
    pressScriptOk();
    ASSERT_TRUE(tap("GameScene/#68/Buttons/OkBtn"));
    run(3);
    expectMapWindowInside("map T2");
    pressMapOk();
    // Choosing the item is what brings up the map's third window, so it comes before the play
    // button.
    ASSERT_TRUE(tap("StageSelectScene/#20/#27/Background/ScoreUpItem"));
    expectMapWindowInside("map T3");
    pressMapOk();
    ASSERT_TRUE(tap("StageSelectScene/#20/#27/PlayBtnMenu/PlayBtn"));
    frame();
    run(BOARD_OPENS);
    expectRoundWindowInside("round 2 T7");
    pressScriptOk();
    // Both drops are made before the next window is looked for.
    dropWaitingOnCell(0, 0);
    dropWaitingOnCell(1, 0);
    expectRoundWindowInside("round 2 T8");
    pressScriptOk();
    runToClosingWindow();
    expectRoundWindowInside("round 2 T9");
    // Three windows on the map, six in the first round and three in the second; a lower count
    // means that one was not found.
    EXPECT_EQ(windows_, 12);
}

// Each size replays the whole walk from launch, since the visible area follows from the frame.
INSTANTIATE_TEST_SUITE_P(Screens, ScriptWindowBoundsTest,
                         ::testing::Values(engine::Size{768, 1024}, engine::Size{540, 960},
                                           engine::Size{540, 1170}, engine::Size{540, 1200}));

}  // namespace
