/*
 * Checks the title screen: the random choice of its pictures, the timed opening, the share
 * buttons, and what the back key does with and without the settings window. The opening runs on
 * scene time, so a test has to advance it by about two seconds before the menu exists and can be
 * tapped; showTitle does this. Calls to the platform are read from the fake host, and leaving the
 * game from the quits_ counter.
 */
#include <set>

#include "engine/nodes/Sprite.h"
#include "game/menu/TitleScene.h"
#include "game/platform/PlatformSettings.h"
#include "game/platform/ShareText.h"
#include "game/ui/Config.h"
#include "game/ui/ShortNotice.h"
#include "tests/menu/FrontDoorFixture.h"
#include "tests/support/NodeTexts.h"

using namespace engine;

namespace {

class TitleTest : public FrontDoorFixture {
protected:
    // A title shown until its buttons are in.
    void showTitle() {
        show(TitleScene::createScene());
        // The menu arrives about two seconds in; the extra tenth puts the test past that moment.
        run(2.1f);
    }
    // The tag must belong to a Sprite already on the layer: neither the cast nor the lookup is
    // checked.
    std::string picture(int tag) const {
        return static_cast<Sprite*>(topLayer()->getChildByTag(tag))->getPictureName();
    }
};

TEST_F(TitleTest, TheFourCarPicturesShareOneVariant) {
    std::set<char> variants;
    // The seeds are fixed, so the 60 draws are the same on every run. Together they must produce
    // all four variants.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        Random::seed(seed);
        show(TitleScene::createScene());
        const std::string ceiling = picture(TitleScene::TAG_CEILING_VARIANT);
        // ".png" takes the last four characters, so the fifth from the end is the variant: '2' in
        // "title/t_ceiling2.png".
        const char v = ceiling[ceiling.size() - 5];
        variants.insert(v);
        EXPECT_EQ(ceiling, std::string("title/t_ceiling") + v + ".png");
        EXPECT_EQ(picture(TitleScene::TAG_PUZZLE), std::string("title/puzzule_bg") + v + ".png");
        EXPECT_EQ(picture(TitleScene::TAG_DOOR_L), std::string("title/door_l") + v + ".png");
        EXPECT_EQ(picture(TitleScene::TAG_DOOR_R), std::string("title/door_r") + v + ".png");
    }
    EXPECT_EQ(variants, (std::set<char>{'0', '1', '2', '3'}));
}

TEST_F(TitleTest, TheDoorsOpenOnTheLogoAndTheButtonsComeTwoSecondsIn) {
    show(TitleScene::createScene());
    Node* doorL = topLayer()->getChildByTag(TitleScene::TAG_DOOR_L);
    const float closed = doorL->getPositionX();
    // The checks fall at 0.6, 0.8, 1.9 and 2.1 seconds: before the doors start, just after their
    // sound, with the doors at rest but no menu yet, and with the menu in place.
    run(0.6f);
    EXPECT_EQ(effects("se/train-door1.mp3"), 0);
    EXPECT_EQ(topLayer()->getChildByTag(TitleScene::TAG_LOGO), nullptr);
    run(0.2f);
    EXPECT_EQ(effects("se/train-door1.mp3"), 1);
    run(1.1f);
    const float half = topLayer()->getChildByTag(TitleScene::TAG_PUZZLE)->getContentSize().width / 2;
    // The left door stops 110 short of half the puzzle picture's width from where it started.
    EXPECT_FLOAT_EQ(doorL->getPositionX(), closed - half + 110);
    EXPECT_EQ(topLayer()->getChildByTag(TitleScene::TAG_MENU), nullptr);
    run(0.2f);
    ASSERT_NE(topLayer()->getChildByTag(TitleScene::TAG_MENU), nullptr);
    EXPECT_FLOAT_EQ(topLayer()->getChildByTag(TitleScene::TAG_LOGO)->getScale(), 1);
    EXPECT_NE(find("TitleScene/#12/Pelkan"), nullptr);
    EXPECT_TRUE(musicIs("bgm/Urban_troublesomeness.mp3"));
}

TEST_F(TitleTest, AnInterstitialGreetsOnlyAPlayerBackFromTheAreaSelect) {
    for (const CurrentScene before : {LOADING, AREA_SELECT, STAGE_SELECT}) {
        host_->calls.clear();
        DataManager::getInstance()->setCurScene(before);
        show(TitleScene::createScene());
        // At 2.4 seconds the previous scene must still be recorded, and by 2.6 the title has
        // replaced it. The interstitial depends on the old value, so it must not be overwritten
        // sooner.
        run(2.4f);
        EXPECT_EQ(DataManager::getInstance()->getCurScene(), before);
        run(0.2f);
        EXPECT_EQ(DataManager::getInstance()->getCurScene(), TITLE);
        EXPECT_EQ(hostWasCalled("showInterstitialAdMob()"), before == AREA_SELECT) << before;
    }
}

TEST_F(TitleTest, TheShareButtonsHandTheirTextsToTheHostWithoutAClick) {
    showTitle();
    const std::string linked = ShareText::titleLinked();
    EXPECT_EQ(linked, ShareText::title() + PlatformSettings::SHARE_LINK);
    ASSERT_TRUE(tap("TitleScene/#17/TwitterBtn"));
    ASSERT_TRUE(tap("TitleScene/#17/FacebookBtn"));
    ASSERT_TRUE(tap("TitleScene/#17/LineBtn"));
    EXPECT_TRUE(hostWasCalled("openTweetDialog(" + linked + "," + Config::getSnsFileName() + ")"));
    // Facebook is handed just the store page, while the other two get the linked text.
    EXPECT_TRUE(hostWasCalled("openFacebookDialog(" + PlatformSettings::storePageUrl() + ")"));
    EXPECT_TRUE(hostWasCalled("openLineDialog(" + linked + ")"));
    EXPECT_EQ(clicks(), 0);
}

// A share that cannot open (no browser, no share sheet) says so for a moment; one that
// opens says nothing.
TEST_F(TitleTest, AShareThatCannotOpenSaysSoOnScreenForAMoment) {
    for (const bool opens : {true, false}) {
        for (const char* button : {"TwitterBtn", "FacebookBtn", "LineBtn"}) {
            SCOPED_TRACE(std::string(button) + (opens ? " opens" : " fails"));
            host_->sharesOpen = opens;
            // Each pass shows a new title, so no notice or settings window is left over from the
            // pass before.
            showTitle();
            ASSERT_TRUE(tap(std::string("TitleScene/#17/") + button));
            const Node* notice = topLayer()->getChildByName(ShortNotice::NAME);
            ASSERT_EQ(notice != nullptr, !opens);
            // A share that opened has no notice, so the rest of the pass does not apply.
            if (!notice) continue;
            EXPECT_EQ(textsIn(notice), std::vector<std::string>{TitleScene::SHARE_FAILED});
            ASSERT_TRUE(tap("TitleScene/#17/SettingBtn")) << "the notice takes no touch";
            EXPECT_NE(topLayer()->getChildByTag(TitleScene::TAG_SETTING_WINDOW), nullptr);
            // Waits out the full display and the fade, plus a tenth of a second for the removal.
            run(ShortNotice::SHOWN_SECONDS + ShortNotice::FADE_SECONDS + 0.1f);
            EXPECT_EQ(topLayer()->getChildByName(ShortNotice::NAME), nullptr);
        }
    }
}

TEST_F(TitleTest, EscapeLeavesTheGameAfterSaving) {
    showTitle();
    const int coins = DataManager::getInstance()->getCoin() + 7;
    DataManager::getInstance()->addCoin(7);
    pressBack();
    EXPECT_EQ(quits_, 1);
    // Emptying the data in memory first means the coins can come back only from the save on disk.
    DataManager::getInstance()->reset();
    DataManager::getInstance()->load();
    EXPECT_EQ(DataManager::getInstance()->getCoin(), coins);
}

TEST_F(TitleTest, EscapeClosesTheSettingsWindowAsItsOkDoesBeforeItLeaves) {
    showTitle();
    ASSERT_TRUE(tap("TitleScene/#17/SettingBtn"));
    ASSERT_NE(topLayer()->getChildByTag(TitleScene::TAG_SETTING_WINDOW), nullptr);
    // Forgets the calls made so far, so the ad call checked below must come from closing the
    // window.
    host_->calls.clear();
    // Counted after the window was opened, so the one extra click belongs to its closing.
    const int before = clicks();
    pressBack();
    EXPECT_EQ(topLayer()->getChildByTag(TitleScene::TAG_SETTING_WINDOW), nullptr);
    EXPECT_EQ(quits_, 0);
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_TRUE(hostWasCalled("showNendNativeAdForTitle()"));
    ASSERT_TRUE(tap("TitleScene/#17/SettingBtn")) << "the title's buttons answer again";
    EXPECT_NE(topLayer()->getChildByTag(TitleScene::TAG_SETTING_WINDOW), nullptr);
    // The first press closes the reopened window and the second leaves, so just one quit is
    // counted.
    pressBack();
    pressBack();
    EXPECT_EQ(quits_, 1);
}

}  // namespace
