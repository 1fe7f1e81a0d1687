/*
 * Checks where the game's own ads appear, on the title's sign, in the settings window, on the
 * loading screen and in the pop-up notice, and what a tap on them does. Ads come from
 * CachedHouseAds::install() or a parsed reply, and they must be in the manager before the screen
 * that shows them is built. Nodes are looked up by name anywhere on the screen, and the recording
 * host tells what was reported and opened. Which notice has been seen is kept in the save file, so
 * the order of steps matters in the pop-up test.
 */
#include <functional>
#include <string>

#include "engine/core/FileUtils.h"
#include "engine/nodes/Label.h"
#include "game/menu/HouseAdPopUp.h"
#include "game/menu/LoadingScene.h"
#include "game/menu/TitleScene.h"
#include "game/platform/HouseAdManager.h"
#include "tests/menu/FrontDoorFixture.h"
#include "tests/support/CachedHouseAds.h"

using namespace engine;

namespace {

class HouseAdPlacesTest : public FrontDoorFixture {
protected:
    // The manager is a singleton that outlives the test; without the reset its ads would show up
    // in the next one.
    void TearDown() override {
        HouseAdManager::getInstance()->reset();
        FrontDoorFixture::TearDown();
    }
    // The default of 2.1 s is after the buttons arrive at 2 s and before the pop-up at about 2.5
    // s, so the buttons can be tapped with no notice over them.
    void showTitle(float seconds = 2.1f) {
        show(TitleScene::createScene());
        run(seconds);
    }
    // The first node of that name anywhere on screen.
    Node* named(const std::string& name) const {
        // Searches depth first and tests a node before its children, so the outermost match on a
        // branch wins. The lambda is held in a std::function because it calls itself.
        std::function<Node*(Node*)> search = [&](Node* node) -> Node* {
            if (node->getName() == name) return node;
            for (Node* child : node->getChildren()) {
                if (Node* found = search(child)) return found;
            }
            return nullptr;
        };
        return topLayer() ? search(topLayer()) : nullptr;
    }
    // Taps the node and tells whether the tap reported `screen` and then opened the store page.
    bool tapOpens(const std::string& name, const std::string& screen, const std::string& appId) {
        Node* node = named(name);
        if (!node) return false;
        // Earlier calls are dropped because the comparison below is exact: one report, then one
        // store page, in that order and nothing else. A missing node counts as a failed tap.
        host_->calls.clear();
        tapAt(ScenarioDriver::centreOf(*node));
        return host_->calls == std::vector<std::string>{"sendView(" + screen + appId + ")",
                                                        "openUrl(market://details?id=" + appId + ")"};
    }
    // The lowest edge of `node`, in world points.
    static float worldBottom(const Node& node) {
        // A bounding box is in the parent's coordinates. Converting to world points lets nodes
        // with different parents be compared.
        return node.getParent()->convertToWorldSpace({0, node.getBoundingBox().getMinY()}).y;
    }
    // Reads the file on disk and not the data in memory, so it proves that the version was really
    // saved.
    int savedPopUpVersion() const {
        return FileUtils::getInstance()
            ->getValueMapFromFile(FileUtils::getInstance()->getWritablePath() + "data.plist")["_popupVersion"]
            .asInt();
    }
};

}  // namespace

TEST_F(HouseAdPlacesTest, EveryPlaceShowsItsReadyAdAndOpensItsStorePage) {
    CachedHouseAds::install();
    showTitle();
    ASSERT_NE(named("HouseAdBoard"), nullptr);
    EXPECT_FLOAT_EQ(named("HouseAdBoard")->getScale(), TitleScene::BOARD_AD_SCALE);
    // On the sign, beside the game's name in its middle, not over it.
    const Rect ad = named("HouseAdBoard")->getBoundingBox();
    const Size sign = find("TitleScene/#14")->getContentSize();
    // The name takes up the middle of the sign, so the ad has to start at least 90 points right of
    // the centre and still end within the sign.
    EXPECT_GE(ad.getMinX(), sign.width / 2 + 90);
    EXPECT_LE(ad.getMaxX(), sign.width);
    EXPECT_GE(ad.getMinY(), 0);
    EXPECT_LE(ad.getMaxY(), sign.height);
    EXPECT_TRUE(tapOpens("HouseAdBoard", "TitleScene_Board_", "com.maker.board"));

    ASSERT_TRUE(tap("TitleScene/#17/SettingBtn"));
    EXPECT_TRUE(tapOpens("HouseAdSetting", "TitleScene_Setting_", "com.maker.board"));

    show(LoadingScene::createScene());
    run(1.1f);
    Node* banner = named("HouseAdBanner");
    ASSERT_NE(banner, nullptr);
    const Vec2 topCentre = Director::getInstance()->getVisibleOrigin() +
                           Vec2(Director::getInstance()->getVisibleSize().width / 2,
                                Director::getInstance()->getVisibleSize().height);
    // The banner sits flush with the top of the visible area and centred on it, whatever the
    // frame's shape.
    EXPECT_FLOAT_EQ(banner->getBoundingBox().getMaxY(), topCentre.y);
    EXPECT_FLOAT_EQ(banner->getBoundingBox().getMidX(), topCentre.x);
    EXPECT_TRUE(tapOpens("HouseAdBanner", "LoadingScene_", "com.maker.banner"));
}

TEST_F(HouseAdPlacesTest, WithoutReadyAdsNoPlaceShowsAnything) {
    showTitle(3);
    EXPECT_EQ(named("HouseAdBoard"), nullptr);
    EXPECT_EQ(named("HouseAdPopUp"), nullptr);
    ASSERT_TRUE(tap("TitleScene/#17/SettingBtn"));
    EXPECT_EQ(named("HouseAdSetting"), nullptr);
    show(LoadingScene::createScene());
    run(1.1f);
    EXPECT_EQ(named("HouseAdBanner"), nullptr);
}

// The ads' box under the sound switches is there only when an ad fills it; without it
// the window ends under the switches and OK follows it.
TEST_F(HouseAdPlacesTest, TheSettingsWindowKeepsTheAdsBoxOnlyForAReadyAd) {
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "ad ready" : "no ad");
        // Clears the ads of the pass before, so that the second pass really runs without one.
        HouseAdManager::getInstance()->reset();
        if (ready) CachedHouseAds::install();
        showTitle();
        // The call is looked for below; one left over from the first pass would make the second
        // look as if it had an ad.
        host_->calls.clear();
        ASSERT_TRUE(tap("TitleScene/#17/SettingBtn"));
        const Node* window = find("TitleScene/#67/SoundWindow");
        const Node* ok = find("TitleScene/#67/OkMenu/OkBtn");
        ASSERT_NE(window, nullptr);
        ASSERT_NE(ok, nullptr);
        // The height of window left below the lowest switch: over 200 points with the ads' box,
        // under 100 without it.
        const float spaceUnderSwitches =
            worldBottom(*find("TitleScene/#67/SoundWindow/Switches/LeftHandedSwitch")) - worldBottom(*window);
        EXPECT_EQ(named("HouseAdSetting") != nullptr, ready);
        EXPECT_EQ(hostWasCalled("showNendNativeAdForSetting()"), ready);
        if (ready) {
            EXPECT_GT(spaceUnderSwitches, 200);
        } else {
            EXPECT_LT(spaceUnderSwitches, 100);
        }
        // OK stands just under the window, on screen.
        const float gap = worldBottom(*window) - ok->getBoundingBox().getMaxY();
        EXPECT_GT(gap, 0);
        EXPECT_LT(gap, 40);
        EXPECT_GE(ok->getBoundingBox().getMinY(), Director::getInstance()->getVisibleRect().getMinY());
    }
}

TEST_F(HouseAdPlacesTest, ThePopUpShowsOncePerVersionWithItsLineBreak) {
    CachedHouseAds::install();
    showTitle(2.4f);
    EXPECT_EQ(named("HouseAdPopUp"), nullptr);  // not before the title has settled
    // Together 2.6 s, just past the moment the notice opens; at 2.4 s it was still absent.
    run(0.2f);
    ASSERT_NE(named("HouseAdPopUp"), nullptr);
    EXPECT_EQ(savedPopUpVersion(), 2);  // saved before the player could close it
    EXPECT_TRUE(hostWasCalled("sendView(ShowPopUpWindow)"));
    bool lineBroken = false;
    for (Node* child : named("HouseAdPopUp")->getChildren().front()->getChildren()) {
        if (auto* label = dynamic_cast<Label*>(child))
            lineBroken = label->getString() == "新作配信中\nぜひ遊んでね";
    }
    EXPECT_TRUE(lineBroken);
    EXPECT_TRUE(tapOpens("DescBtn", "PopUp_", "com.maker.pop"));
    ASSERT_NE(named("HouseAdPopUp"), nullptr);  // the notice stays open
    tapAt(ScenarioDriver::centreOf(*named("CloseBtn")));
    EXPECT_EQ(named("HouseAdPopUp"), nullptr);

    // Version 2 is saved by now, so the same notice stays away however long the title runs.
    showTitle(3);
    EXPECT_EQ(named("HouseAdPopUp"), nullptr);
    // A later reply with a higher version is shown once more.
    HouseAdManager::getInstance()->takeReply(
        *HouseAdReply::parse(R"({"popup": [{"urlschemes": "com.maker.pop", "text": "次", "version": 3}]})"));
    // Version 3 is above the saved 2, which makes the notice due again.
    showTitle(3);
    ASSERT_NE(named("HouseAdPopUp"), nullptr);
    pressBack();  // the back key closes the notice first
    EXPECT_EQ(named("HouseAdPopUp"), nullptr);
    // On the title the back key can leave the game, so the count shows that the notice used up
    // this press.
    EXPECT_EQ(quits_, 0);
}

TEST(HouseAdPopUpText, BackslashNIsALineBreak) {
    // In the source "\\n" is a backslash followed by the letter n, the form the text has in a
    // reply. Each such pair becomes one line break, so two in a row leave an empty line.
    EXPECT_EQ(HouseAdPopUp::displayText("a\\nb\\n\\nc"), "a\nb\n\nc");
    // A backslash at the very end has no letter after it and is kept as it is.
    EXPECT_EQ(HouseAdPopUp::displayText("ends with \\"), "ends with \\");
    EXPECT_EQ(HouseAdPopUp::displayText("real\nbreak"), "real\nbreak");
}
