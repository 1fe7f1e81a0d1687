/*
 * Plays the tutorial from the title through both training rounds, once per screen size, and checks
 * each script window while it is still open. The fixture's walk hands over the blocker node before
 * pressing OK, and a running count shows whether the walk reached the end.
 */
#include "engine/testing/ScreenBounds.h"
#include "game/tutorial/ScriptWindow.h"
#include "tests/support/ScreenChecks.h"
#include "tests/tutorial/TutorialFixture.h"

namespace {

// Every script window of the map and of both rounds, with its OK button, stays inside the
// visible area at each shape of phone screen.
class ScriptWindowBoundsTest : public TutorialFixture, public ::testing::WithParamInterface<engine::Size> {
protected:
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
        expectThumbSized(*ok);
        // Measures only in the 540 x 960 run; at the other three sizes it returns at once.
        expectReadable(*frame, driver());
        // Reached only when both parts were found, since a failed ASSERT above leaves just this
        // helper and the walk goes on.
        ++windows_;
    }
    int windows_ = 0;
};

TEST_P(ScriptWindowBoundsTest, EveryScriptWindowStaysOnScreen) {
    launch(GetParam(), [] { return TitleScene::createScene(); });
    visitEveryScriptWindow([this](engine::Node* blocker, const std::string& step) {
        expectWindowInside(blocker, step);
    });
    // Three windows on the map, six in round 1 and three in round 2; a walk cut short by a failed
    // tap gives fewer.
    EXPECT_EQ(windows_, 12);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScriptWindowBoundsTest,
                         ::testing::Values(engine::Size{768, 1024}, engine::Size{540, 960},
                                           engine::Size{540, 1170}, engine::Size{540, 1200}));

}  // namespace
