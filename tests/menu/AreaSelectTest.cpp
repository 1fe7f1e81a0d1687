/*
 * Drives the area select screen in the launched game and checks its counts, its layout and the
 * ways in and out. Progress is written to the data manager before the scene is created, then
 * labels and panels are found by node path, with the line's name as the panel's name. Taps go
 * through the driver, and the results are read from the stage manager, the name of the layer on
 * screen and the host's recorded calls.
 */
#include "engine/nodes/Label.h"
#include "game/menu/AreaSelectScene.h"
#include "game/menu/TitleScene.h"
#include "tests/menu/FrontDoorFixture.h"

using namespace engine;

namespace {

class AreaSelectTest : public FrontDoorFixture {
protected:
    // The base set-up launches the game and resets its state, so the tutorial value has to be set
    // after it.
    void SetUp() override {
        FrontDoorFixture::SetUp();
        DataManager::getInstance()->setTutorial(2);
    }
    void showAreaSelect() { show(AreaSelectScene::createScene()); }
    // A missing label gives "(none)", so a comparison fails with readable text instead of crashing
    // on a null pointer.
    std::string shown(const std::string& line, const char* label) const {
        const auto* text = find<Label>("AreaSelectScene/" + line + "/" + label);
        return text ? text->getString() : "(none)";
    }
    Node* panel(const std::string& line) const { return find("AreaSelectScene/" + line); }
};

TEST_F(AreaSelectTest, TheCountsReadWithLeadingZeros) {
    DataManager* data = DataManager::getInstance();
    // Three cleared stages give "03". The stars are three on stage 0, one on stage 1 and one on
    // stage 2, so 3 + 1 + 1 reads "05", out of 23 stations x 3 stars = 69.
    for (int stage = 0; stage < 3; ++stage) data->setClearState(StageManager::CHUO, stage, CLEARED);
    for (int star = 0; star < 3; ++star) data->setAchievement(StageManager::CHUO, 0, star);
    data->setAchievement(StageManager::CHUO, 1, 0);
    data->setAchievement(StageManager::CHUO, 2, 2);
    showAreaSelect();
    EXPECT_EQ(shown("山手線", "StationCount"), "00 / 23");
    EXPECT_EQ(shown("山手線", "StarCount"), "00 / 69");
    EXPECT_EQ(shown("埼京線", "StationCount"), "00 / 17");
    EXPECT_EQ(shown("埼京線", "StarCount"), "00 / 51");
    EXPECT_EQ(shown("中央線", "StationCount"), "03 / 23");
    EXPECT_EQ(shown("中央線", "StarCount"), "05 / 69");
    EXPECT_EQ(shown("総武線", "StationCount"), "00 / 21");
    EXPECT_EQ(shown("総武線", "StarCount"), "00 / 63");
    EXPECT_EQ(DataManager::getInstance()->getCurScene(), AREA_SELECT);
    EXPECT_TRUE(musicIs("bgm/Morning_2.mp3"));
    EXPECT_TRUE(hostWasCalled("sendView(AreaSelectScene)"));
}

TEST_F(AreaSelectTest, ThePanelsStackTopToBottomUnderTheStatusBar) {
    showAreaSelect();
    const Node* plate = find("AreaSelectScene/#28/#30");
    ASSERT_NE(plate, nullptr);
    // `top` is where the next panel's upper edge must be: 20 below the plate for the first, then
    // 15 below the lower edge of the panel before. Y grows upwards, so moving down subtracts.
    float top = plate->getBoundingBox().getMinY() - 20;
    for (const char* line : {"総武線", "中央線", "埼京線", "山手線"}) {
        ASSERT_NE(panel(line), nullptr) << line;
        EXPECT_FLOAT_EQ(panel(line)->getBoundingBox().getMaxY(), top) << line;
        top = panel(line)->getBoundingBox().getMinY() - 15;
    }
}

// A tap anywhere on a panel, not only on its play button, opens that line.
TEST_F(AreaSelectTest, ATapAnywhereOnAPanelOpensItsLine) {
    const struct {
        const char* line;
        int area;
    } lines[] = {{"総武線", 3}, {"中央線", 2}, {"埼京線", 1}, {"山手線", 0}};
    // Spots are fractions of the panel's width and height: {0.5, 0.5} is its centre, and the
    // others lie nearer to its edges.
    const Vec2 spots[] = {{0.05f, 0.1f}, {0.5f, 0.5f}, {0.95f, 0.9f}, {0.2f, 0.8f}};
    for (const auto& l : lines) {
        for (const Vec2 spot : spots) {
            // -1 is none of the four areas, so a value left by the previous tap can't pass for
            // this one's result.
            StageManager::getInstance()->setArea(-1);
            showAreaSelect();
            const Rect box = panel(l.line)->getBoundingBox();
            // The recorder's click count keeps growing during a launch, so the check is on the
            // difference: one tap, one click.
            const int before = clicks();
            tapAt({box.getMinX() + spot.x * box.size.width, box.getMinY() + spot.y * box.size.height});
            frame();
            EXPECT_EQ(StageManager::getInstance()->getArea(), l.area)
                << l.line << " " << spot.x << "," << spot.y;
            EXPECT_EQ(screen(), "StageSelectScene") << l.line;
            EXPECT_EQ(clicks() - before, 1);
        }
        showAreaSelect();
        ASSERT_TRUE(tap(std::string("AreaSelectScene/") + l.line + "/PanelMenu/PlayBtn"));
        frame();
        EXPECT_EQ(StageManager::getInstance()->getArea(), l.area);
    }
}

TEST_F(AreaSelectTest, BackLeadsToTheTitleWhichThenShowsAnInterstitial) {
    for (const bool key : {true, false}) {
        // The calls of the first pass are dropped, so the second way back must bring up its own
        // interstitial.
        host_->calls.clear();
        showAreaSelect();
        if (key) {
            pressBack();
        } else {
            const Node* backMenu = find("AreaSelectScene/#28/#29");
            // The back button is reached as the menu's first child. Asserting that there is one
            // matters, because front() on an empty list is undefined.
            ASSERT_TRUE(backMenu && !backMenu->getChildren().empty());
            tapAt(ScenarioDriver::centreOf(*backMenu->getChildren().front()));
        }
        frame();
        ASSERT_EQ(screen(), "TitleScene") << (key ? "Esc" : "back button");
        run(2.6f);
        EXPECT_TRUE(hostWasCalled("showInterstitialAdMob()"));
    }
}

TEST_F(AreaSelectTest, StartLeadsHereOnceTheTutorialIsDoneAndToTheTrainingLineBefore) {
    for (const int tutorial : {2, 0}) {
        DataManager::getInstance()->setTutorial(tutorial);
        show(TitleScene::createScene());
        // The title's buttons come in 2 s after the title does; a tap before that would find no
        // StartBtn.
        run(2.1f);
        ASSERT_TRUE(tap("TitleScene/#17/StartBtn"));
        frame();
        EXPECT_EQ(screen(), tutorial == 2 ? "AreaSelectScene" : "StageSelectScene");
        EXPECT_TRUE(hostWasCalled("hideNendNativeAdForTitle()"));
    }
}

}  // namespace
