/*
 * Checks the music and effects switches in the two windows that have them, the title's settings
 * and the pause window of a round. The switch values are written straight to UserDefault before a
 * scene is shown, then a tap is made and its effect is read from the toggle, the store, the audio
 * device and the host's calls. The order matters: values written after the window opens would not
 * be the state it started from.
 */
#include "engine/core/UserDefault.h"
#include "engine/nodes/MenuItemToggle.h"
#include "game/menu/TitleScene.h"
#include "game/platform/ShareText.h"
#include "game/round/GameScene.h"
#include "game/ui/Config.h"
#include "tests/menu/FrontDoorFixture.h"

using namespace engine;

namespace {

class SoundSwitchTest : public FrontDoorFixture {
protected:
    void showTitle() {
        show(TitleScene::createScene());
        run(2.1f);
    }
    void openSettings() {
        showTitle();
        ASSERT_TRUE(tap("TitleScene/#17/SettingBtn"));
    }
    // A round of the first station with its pause window open.
    void openPause() {
        // The round is built for the current area and stage, so both are set before the scene is
        // created.
        StageManager::getInstance()->setArea(0);
        StageManager::getInstance()->setStage(0);
        show(GameScene::createScene());
        run(3.4f);
        // The cast is unchecked and relies on the round being the top layer after the wait.
        static_cast<GameScene*>(topLayer())->pauseGame();
        frame();
    }
    // Writes only the store, so it is called before the scene that is to show these values.
    static void setSwitches(int bgm, int se) {
        UserDefault::getInstance()->setIntegerForKey("bgmKey", bgm);
        UserDefault::getInstance()->setIntegerForKey("seKey", se);
    }
};

TEST_F(SoundSwitchTest, TheSettingsWindowShowsTheSwitchesAndClosesWithOk) {
    setSwitches(0, 1);
    openSettings();
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(hostWasCalled("hideNendNativeAdForTitle()"));
    EXPECT_FALSE(hostWasCalled("showNendNativeAdForSetting()")) << "no house ad, no ad box for the native ad";
    auto* bgm = find<MenuItemToggle>("TitleScene/#67/SoundWindow/Switches/BgmSwitch");
    ASSERT_NE(bgm, nullptr);
    EXPECT_EQ(bgm->getSelectedIndex(), 0u) << "music off shows the off picture";
    EXPECT_FALSE(audio().isMusicPlaying());

    ASSERT_TRUE(tap("TitleScene/#67/SoundWindow/Switches/BgmSwitch"));
    EXPECT_EQ(bgm->getSelectedIndex(), 1u);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_TRUE(musicIs("bgm/Urban_troublesomeness.mp3"));
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("bgmKey", -1), 1);

    // A tap on a node succeeds once the node is found, even when something above it takes the
    // touch. The missing host call is what proves the tap was stopped.
    ASSERT_TRUE(tap("TitleScene/#17/TwitterBtn")) << "the share button is found under the window";
    EXPECT_FALSE(
        hostWasCalled("openTweetDialog(" + ShareText::titleLinked() + "," + Config::getSnsFileName() + ")"))
        << "the backdrop swallows the tap";
    // Emptied so that the comparison below sees only the calls made by closing, in their exact
    // order.
    host_->calls.clear();
    ASSERT_TRUE(tap("TitleScene/#67/OkMenu/OkBtn"));
    EXPECT_EQ(topLayer()->getChildByTag(TitleScene::TAG_SETTING_WINDOW), nullptr);
    EXPECT_EQ(host_->calls,
              (std::vector<std::string>{"hideNendNativeAdForSetting()", "showNendNativeAdForTitle()"}));
}

// Each tap on a switch, in the settings and in the pause window, clicks once while the
// effects are on, and not at all once they are off.
TEST_F(SoundSwitchTest, ATapOnASwitchClicksOnceOrNotAtAll) {
    // The click follows the effects setting as it stands after the tap. Turning effects off (se 1)
    // gives 0 clicks and turning them on (se 0) gives 1, while the music switch leaves se alone
    // and clicks only when it is 1.
    const struct {
        const char* window;
        const char* sw;
        int bgm, se;
        int clicks;
    } cases[] = {
        {"settings", "BgmSwitch", 1, 1, 1}, {"settings", "BgmSwitch", 0, 1, 1},
        {"settings", "BgmSwitch", 1, 0, 0}, {"settings", "SeSwitch", 1, 1, 0},
        {"settings", "SeSwitch", 1, 0, 1},  {"pause", "BgmSwitch", 1, 1, 1},
        {"pause", "BgmSwitch", 0, 1, 1},    {"pause", "BgmSwitch", 0, 0, 0},
        {"pause", "SeSwitch", 1, 1, 0},     {"pause", "SeSwitch", 1, 0, 1},
    };
    for (const auto& c : cases) {
        setSwitches(c.bgm, c.se);
        const bool settings = std::string(c.window) == "settings";
        if (settings) {
            openSettings();
        } else {
            openPause();
        }
        // The window has the same inner path in both scenes, so only the root name differs.
        const std::string path =
            std::string(settings ? "TitleScene" : "GameScene") + "/#67/SoundWindow/Switches/" + c.sw;
        // Taken after the window is open, because the button that opens the settings may click as
        // well.
        const int before = clicks();
        ASSERT_TRUE(tap(path)) << path;
        EXPECT_EQ(clicks() - before, c.clicks)
            << c.window << " " << c.sw << " bgm=" << c.bgm << " se=" << c.se;
    }
}

}  // namespace
