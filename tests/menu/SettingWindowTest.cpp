/*
 * Opens the title's settings window on simulated phones and checks its layout, its saved switches
 * and its link to the phone's full screen. A RecordingPhone is installed before the window opens,
 * because what the phone can do decides which rows appear. Taps then go through the switches to
 * UserDefault and to the phone, and the tests read both sides. PlaySettings is asked as well, to
 * show that the game sees the same values.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/UserDefault.h"
#include "engine/nodes/MenuItemToggle.h"
#include "game/menu/TitleScene.h"
#include "game/platform/HouseAdManager.h"
#include "game/progress/PlaySettings.h"
#include "tests/menu/FrontDoorFixture.h"
#include "tests/support/CachedHouseAds.h"
#include "tests/support/PhoneShapes.h"
#include "tests/support/RecordingPhone.h"

using namespace engine;

namespace {

const char* const WINDOW = "TitleScene/#67/SoundWindow";
const std::string SWITCH_MENU = "TitleScene/#67/SoundWindow/Switches";
// Built from the string above it. Both are initialised in the order they stand in, so that order
// must stay.
const std::string SWITCHES = SWITCH_MENU + "/";

class SettingWindowTest : public FrontDoorFixture {
protected:
    // The phone and the ads outlive a single test, so they are put back before the fixture's own
    // cleanup. The layout test also calls this by hand, so it has to bear being run more than
    // once.
    void TearDown() override {
        PhoneFeatures::install(nullptr);
        HouseAdManager::getInstance()->reset();
        FrontDoorFixture::TearDown();
    }
    void openSettings(Size frame, bool withAd = false) {
        // The scene is handed over as a function, so it is created when launch calls for it and
        // not before.
        launch(frame, [] { return TitleScene::createScene(); });
        // The ads go in after the launch but before the tap that opens the window.
        if (withAd) CachedHouseAds::install();
        run(2.1f);
        ASSERT_TRUE(tap("TitleScene/#17/SettingBtn"));
    }
    // The names of the switches, top to bottom.
    std::vector<std::string> switchesTopDown() const {
        std::vector<std::pair<float, std::string>> found;
        // Heights grow upwards, so they are negated to sort from the top: 300 and 200 become -300
        // and -200, and the row at 300 comes first.
        for (Node* item : find(SWITCH_MENU)->getChildren())
            found.emplace_back(-item->getPositionY(), item->getName());
        std::sort(found.begin(), found.end());
        std::vector<std::string> names;
        for (const auto& [y, name] : found) names.push_back(name);
        return names;
    }
    static Rect worldBox(const Node& node) {
        const Rect box = node.getBoundingBox();
        // A bounding box is given in the parent's space, so the parent converts its corner. The
        // size is kept as it is, which holds as long as no ancestor is scaled.
        const Vec2 origin = node.getParent()->convertToWorldSpace(box.origin);
        return {origin, box.size};
    }
};

// One layout at every shape, with and without the phone's switches and an ad: the sound
// switches first, then the round's, then the phone's where it has them; every toggle takes
// touches over 64 points or more, no two share a point, and the window and OK stay on screen.
TEST_F(SettingWindowTest, EverySwitchHasItsOwnRowInsideTheWindowOnEveryShape) {
    // The expected rows in full for each kind of phone. Without a feature its row is absent and
    // the rest keep their order.
    const struct {
        const char* phone;
        bool vibrates, fills;
        std::vector<std::string> rows;
    } phones[] = {
        {"desktop",
         false,
         false,
         {"BgmSwitch", "SeSwitch", "LiftSwitch", "TapOnlySwitch", "LeftHandedSwitch"}},
        {"page with both",
         true,
         true,
         {"BgmSwitch", "SeSwitch", "LiftSwitch", "TapOnlySwitch", "LeftHandedSwitch", "FullscreenSwitch",
          "VibrationSwitch"}},
        {"page without fullscreen",
         true,
         false,
         {"BgmSwitch", "SeSwitch", "LiftSwitch", "TapOnlySwitch", "LeftHandedSwitch", "VibrationSwitch"}},
    };
    for (const PhoneShape& shape : PHONE_SHAPES) {
        for (const auto& phone : phones) {
            for (const bool withAd : {false, true}) {
                SCOPED_TRACE(std::string(shape.name) + ", " + phone.phone + (withAd ? ", ad" : ""));
                // Has to come before the window opens, or the rows would belong to the previous
                // phone.
                RecordingPhone::install(phone.vibrates, phone.fills);
                openSettings(shape.frame, withAd);
                EXPECT_EQ(switchesTopDown(), phone.rows);
                const Rect visible = Director::getInstance()->getVisibleRect();
                const Rect window = worldBox(*find(WINDOW));
                const Rect ok = worldBox(*find("TitleScene/#67/OkMenu/OkBtn"));
                // Two opposite corners are enough, since the box is upright.
                EXPECT_TRUE(visible.containsPoint(window.origin) &&
                            visible.containsPoint({window.getMaxX(), window.getMaxY()}));
                EXPECT_GE(ok.getMinY(), visible.getMinY());
                EXPECT_LT(ok.getMaxY(), window.getMinY());
                std::vector<Rect> boxes;
                for (const std::string& name : phone.rows) {
                    const Rect box = worldBox(*find(SWITCHES + name));
                    EXPECT_GE(box.size.width, 64) << name;
                    EXPECT_GE(box.size.height, 64) << name;
                    EXPECT_GT(box.getMinX(), window.getMinX()) << name;
                    EXPECT_LT(box.getMaxX(), window.getMaxX()) << name;
                    EXPECT_GT(box.getMinY(), window.getMinY()) << name;
                    // The top of each row must lie strictly below the bottom of those before it:
                    // after a row from 200 to 264, the next has to end under 200. This proves the
                    // order and rules out shared points.
                    for (const Rect& above : boxes) EXPECT_LT(box.getMaxY(), above.getMinY()) << name;
                    boxes.push_back(box);
                }
                if (withAd) {
                    // The ad sits under the last switch and so cannot take its touches.
                    EXPECT_LT(worldBox(*find(WINDOW + std::string("/Ads/HouseAdSetting"))).getMaxY(),
                              boxes.back().getMinY());
                }
                // Cleans up by hand so that the next combination launches afresh. The test
                // framework calls it once more at the end.
                TearDown();
            }
        }
    }
}

// Each switch keeps its own key beside the sound switches'; a store without them reads as
// the defaults (lift and vibration on, tap-only, left-handed and the whole screen off); a tap
// writes the key and tells the phone, with one click.
TEST_F(SettingWindowTest, EachSwitchIsSavedUnderItsOwnKeyAndMissingKeysReadAsTheDefaults) {
    RecordingPhone& phone = RecordingPhone::install(true, true);
    openSettings({540, 960});
    EXPECT_TRUE(PlaySettings::liftsForFinger());
    EXPECT_TRUE(PlaySettings::vibrates());
    // The phone logs each full-screen request, so an empty log means that opening the settings
    // asked for nothing.
    EXPECT_TRUE(phone.fills.empty()) << "no whole screen asked for at launch";
    const struct {
        const char* name;
        const char* key;
        bool shownOn;
    } rows[] = {
        {"LiftSwitch", "liftKey", true},
        {"TapOnlySwitch", "tapOnlyKey", false},
        {"LeftHandedSwitch", "leftHandedKey", false},
        {"VibrationSwitch", "vibrationKey", true},
        {"FullscreenSwitch", "fullscreenKey", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto* toggle = find<MenuItemToggle>(SWITCHES + row.name);
        ASSERT_NE(toggle, nullptr);
        // Index 1 is the on picture and 0 the off picture. No key has been written yet, so this
        // shows the default.
        EXPECT_EQ(toggle->getSelectedIndex(), row.shownOn ? 1u : 0u);
        // Opening the window has already clicked, so only the difference counts.
        const int before = clicks();
        ASSERT_TRUE(tap(SWITCHES + row.name));
        // The fallback of -1 tells a key that was never written from one stored as 0.
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(row.key, -1), row.shownOn ? 0 : 1);
        EXPECT_EQ(toggle->getSelectedIndex(), row.shownOn ? 0u : 1u);
        EXPECT_EQ(clicks() - before, 1);
    }
    // Each switch has been flipped once by now: vibration went from on to off, and full screen
    // from off to on with a single request.
    EXPECT_FALSE(PlaySettings::vibrates());
    EXPECT_EQ(phone.fills, std::vector<bool>{true});
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("bgmKey", -1), -1) << "the sound keys untouched";

    // The saved whole screen is asked for again at the next launch.
    phone.fills.clear();
    // The log was emptied first, so the one entry can only come from the saved key.
    PlaySettings::applyFullScreen();
    EXPECT_EQ(phone.fills, std::vector<bool>{true});
}

// The player left the whole screen the browser's way: the switch shows it off, and a tap
// asks for it again.
TEST_F(SettingWindowTest, TheFullscreenSwitchShowsWhatTheScreenDoes) {
    RecordingPhone& phone = RecordingPhone::install(false, true);
    openSettings({540, 960});
    EXPECT_EQ(find(SWITCHES + "VibrationSwitch"), nullptr) << "no vibration switch where the phone cannot";
    ASSERT_TRUE(tap(SWITCHES + "FullscreenSwitch"));
    // The saved key still says on at this point. Only the phone's own state has changed.
    phone.leaveFullScreen();
    ASSERT_TRUE(tap("TitleScene/#67/OkMenu/OkBtn"));
    ASSERT_TRUE(tap("TitleScene/#17/SettingBtn"));
    // Looked up after reopening, so this is the switch of the new window. It reads off although
    // the key holds 1, which shows that it follows the screen.
    auto* toggle = find<MenuItemToggle>(SWITCHES + "FullscreenSwitch");
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    ASSERT_TRUE(tap(SWITCHES + "FullscreenSwitch"));
    // One request from each tap. Had the switch trusted the key, the second tap would have turned
    // full screen off instead.
    EXPECT_EQ(phone.fills, (std::vector<bool>{true, true}));
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("fullscreenKey", -1), 1);
}

}  // namespace
