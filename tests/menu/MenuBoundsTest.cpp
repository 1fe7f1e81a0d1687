/*
 * Runs the line maps and their windows once for each phone shape and checks that they stay on
 * screen, are large enough to tap and can be read. The driver starts with the frame of the shape
 * under test, openHalfWay prepares a line with a mix of progress, and each window is then opened
 * in turn and measured. Windows that grow must be given time first, or a smaller size would be
 * measured.
 */
#include <set>
#include <string>

#include "engine/testing/ScreenBounds.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/PhoneShapes.h"
#include "tests/support/ScreenChecks.h"

namespace {

// The line maps and every window over them, on phones of every shape: nothing a player
// needs runs off the screen.
class MenuBoundsTest : public MenuFixture, public ::testing::WithParamInterface<PhoneShape> {
protected:
    // Replaces the fixture's SetUp, so the driver starts once, with this shape's frame. The movie
    // flag comes after it because startDriver makes a new host.
    void SetUp() override {
        startDriver(GetParam().frame);
        host_->movieReady = true;
        DataManager::getInstance()->addCoin(14);
    }
    // Nodes named in mayBleed are allowed past the edge. By default none are.
    static void expectInside(const engine::Node& node, const std::set<std::string>& mayBleed = {}) {
        const auto faults = engine::ScreenBounds::outside(node, mayBleed);
        EXPECT_TRUE(faults.empty()) << engine::ScreenBounds::describe(faults);
    }
    // A line half way along, every station on the map inside the screen as well.
    void openHalfWay(int area) {
        StageManager::getInstance()->setArea(area);
        // Stations 0 to 8 become cleared and 9 opened, and the achievements run 0, 1, 2 over the
        // cleared ones, so several looks of a station are measured.
        openUpTo(area, 9);
        for (int stage = 0; stage < 9; ++stage)
            DataManager::getInstance()->setAchievement(area, stage, stage % 3);
        DataManager::getInstance()->setCurStage(9);
        openMap(area);
        run(0.5f);
    }
    void expectStationsInside() const {
        for (int stage = 0; stage < map().stationCount(); ++stage) {
            SCOPED_TRACE(map().getStages()[stage].name);
            // Measures the button's parent, so what sits beside the button counts too.
            expectInside(*driver_->findNode(stationPath(stage))->getParent());
        }
    }
    // Grown to full size.
    const engine::Node& grownSmallWindow() {
        // The window must already be open: it is looked up after the wait and dereferenced
        // unchecked.
        run(0.4f);
        return *smallWindow();
    }
};

TEST_P(MenuBoundsTest, EveryLineMapShowsItsStationsTrainAndStatusBarInFull) {
    for (int area = 0; area < 4; ++area) {
        SCOPED_TRACE(area);
        openHalfWay(area);
        expectInside(*driver_->getRunningScene());
        expectStationsInside();
        expectThumbSized(*driver_->getRunningScene());
        expectReadable(*driver_->getRunningScene(), *driver_);
    }
}

TEST_P(MenuBoundsTest, TheStageWindowAndTheSmallWindowsFitTheScreen) {
    openHalfWay(0);
    // The train already stands at station 9, so the window opens without a ride.
    tapStation(9);
    ASSERT_TRUE(driver_->tapNode("StageSelectScene/#20/#27/Background/AddTimeItem"));
    run(0.5f);
    expectInside(*stageWindow());
    expectInside(*stageSelect()->getStatusBar());
    expectThumbSized(*stageWindow());
    expectReadable(*stageWindow(), *driver_);

    ASSERT_TRUE(driver_->tapNode("StageSelectScene/#20/#27/Background/ScoreUpItem"));
    expectInside(grownSmallWindow());  // the movie offer
    expectThumbSized(*smallWindow());
    expectReadable(*smallWindow(), *driver_);
    // The next window is found by the same tag, so the old one must go first or it could be
    // measured twice.
    map().removeChildByTag(LineMapLayer::TAG_SMALL_WINDOW);
    map().showCoinShortWindow();
    expectInside(grownSmallWindow());
    expectThumbSized(*smallWindow());
    expectReadable(*smallWindow(), *driver_);
    map().removeChildByTag(LineMapLayer::TAG_SMALL_WINDOW);
    // The review window is shown for the fourth station, index 3, so the stage is set before the
    // call.
    StageManager::getInstance()->setStage(3);
    map().showReviewWindow();
    engine::Node* review = map().getChildByTag(LineMapLayer::TAG_REVIEW_WINDOW);
    ASSERT_NE(review, nullptr);
    expectInside(*review);
    expectThumbSized(*review);
    expectReadable(*review, *driver_);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuBoundsTest, ::testing::ValuesIn(PHONE_SHAPES));

}  // namespace
