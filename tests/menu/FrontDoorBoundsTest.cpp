#include <set>

#include "engine/testing/ScreenBounds.h"
#include "game/menu/AreaSelectScene.h"
#include "game/menu/LoadingScene.h"
#include "game/menu/TitleScene.h"
#include "tests/menu/FrontDoorFixture.h"
#include "tests/support/PhoneShapes.h"
#include "tests/support/ScreenChecks.h"

using namespace engine;

namespace {

// The screens before a round, as a player sees them, on phones of every shape.
class FrontDoorBoundsTest : public FrontDoorFixture, public ::testing::WithParamInterface<PhoneShape> {
protected:
    void SetUp() override {
        launch(GetParam().frame);
        DataManager::getInstance()->setTutorial(2);
    }
    void expectAllInside(const Node& node, const std::set<std::string>& decorations = {}) const {
        const auto faults = ScreenBounds::outside(node, decorations);
        EXPECT_TRUE(faults.empty()) << ScreenBounds::describe(faults);
    }
};

TEST_P(FrontDoorBoundsTest, TheSplashAndTheLoadingScreenShowEverythingInFull) {
    run(1);
    expectAllInside(*topLayer(), {"SplashPicture"});
    run(5.5f);
    ASSERT_EQ(screen(), "LoadingScene");
    // The background and the board behind the header run on past the edges of a narrow
    // screen; the card and its passenger stand on the background.
    expectAllInside(*topLayer(), {"#0", "#1"});
    expectAllInside(*find("LoadingScene/#0/DescFrame"));
    expectAllInside(*find("LoadingScene/#0/Block"));
}

TEST_P(FrontDoorBoundsTest, TheTitleShowsItsButtonsAndItsSettingsWindowInFull) {
    show(TitleScene::createScene());
    run(2.6f);
    // The station, the car and its doors, the platform and its passengers fill the screen
    // and run on past its edges; the sign, the logo and the buttons must not.
    expectAllInside(*topLayer(), {"#4", "#5", "#6", "#7", "#8", "#9", "#10", "#11", "#12"});
    expectThumbSized(*topLayer());
    expectReadable(*topLayer(), driver());
    ASSERT_TRUE(tap("TitleScene/#17/SettingBtn"));
    expectAllInside(*find("TitleScene/#67"));
    expectThumbSized(*find("TitleScene/#67"));
    expectReadable(*find("TitleScene/#67"), driver());
}

TEST_P(FrontDoorBoundsTest, TheAreaSelectShowsItsPanelsInFull) {
    show(AreaSelectScene::createScene());
    expectAllInside(*topLayer(), {"#18"});
    expectThumbSized(*topLayer());
    expectReadable(*topLayer(), driver());
}

INSTANTIATE_TEST_SUITE_P(Shapes, FrontDoorBoundsTest, ::testing::ValuesIn(PHONE_SHAPES));

}  // namespace
