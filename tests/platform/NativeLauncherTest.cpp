/*
 * Checks the launcher as a thin layer between game and host. A table pairs each operation with the
 * one host call it should cause, and a recording host writes its calls down as text for
 * comparison. The same table is run without a host to show that nothing happens then. Further
 * tests cover the operations that do more than forward, such as the Facebook dialog, the music
 * entries and the native-ad frames, which are worked out from the director's frame size.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/AudioEngine.h"
#include "engine/media/RecordingAudioDevice.h"
#include "game/platform/NativeAdFrame.h"
#include "game/platform/NativeLauncher.h"
#include "game/platform/PlatformSettings.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/platform/RecordingHost.h"

namespace {

// The call is stored as a function, so the same rows can run with a host and without one. hostCall
// is the exact text the recording host should write, arguments included.
struct Forwarding {
    const char* operation;
    std::function<void()> call;
    std::string hostCall;
};

// At a 768 x 1024 frame the native-ad frames are the placements with y counted down.
std::vector<Forwarding> forwardings() {
    // The Facebook row expects this page although it passes a text and a picture, because the
    // launcher puts the store page in their place.
    const std::string storePage = PlatformSettings::storePageUrl();
    return {
        {"setLocalNotification", [] { NativeLauncher::setLocalNotification("電車遅延", 86400, 1); },
         "setLocalNotification(電車遅延,86400,1)"},
        {"cancelLocalNotification", [] { NativeLauncher::cancelLocalNotification(2); }, "cancelLocalNotification(2)"},
        {"openTweetDialog", [] { NativeLauncher::openTweetDialog("text", "/a/sns/sns.png"); },
         "openTweetDialog(text,/a/sns/sns.png)"},
        {"openFacebookDialog", [] { NativeLauncher::openFacebookDialog("text", "/a/sns/sns.png"); },
         "openFacebookDialog(" + storePage + ")"},
        {"openLineDialog", [] { NativeLauncher::openLineDialog("line text"); }, "openLineDialog(line text)"},
        {"showReview", [] { NativeLauncher::showReview("com.example.app"); }, "openReview(com.example.app)"},
        {"openUrl", [] { NativeLauncher::openUrl("market://details?id=x.y"); }, "openUrl(market://details?id=x.y)"},
        {"sendScreen", [] { NativeLauncher::sendScreen("GameScene_2_5"); }, "sendView(GameScene_2_5)"},
        {"showAdMobBanner", NativeLauncher::showAdMobBanner, "showBannerAdMob()"},
        {"showAdMobInterstitial", NativeLauncher::showAdMobInterstitial, "showInterstitialAdMob()"},
        {"loadNendNativeAdForTitle", NativeLauncher::loadNendNativeAdForTitle, "createNendNativeAdForTitle(228,63,158,95)"},
        {"showNendNativeAdForTitle", NativeLauncher::showNendNativeAdForTitle, "showNendNativeAdForTitle()"},
        {"hideNendNativeAdForTitle", NativeLauncher::hideNendNativeAdForTitle, "hideNendNativeAdForTitle()"},
        {"loadNendNativeAdForSetting", NativeLauncher::loadNendNativeAdForSetting,
         "createNendNativeAdForSetting(166,662,218,131)"},
        {"showNendNativeAdForSetting", NativeLauncher::showNendNativeAdForSetting, "showNendNativeAdForSetting()"},
        {"hideNendNativeAdForSetting", NativeLauncher::hideNendNativeAdForSetting, "hideNendNativeAdForSetting()"},
        {"initAMoAdRectangle", NativeLauncher::initAMoAdRectangle, "createNendNativeAdForResult(234,424,300,180)"},
        {"showAMoAdRectangle", NativeLauncher::showAMoAdRectangle, "showNendNativeAdForResult()"},
        {"hideAMoAdRectangle", NativeLauncher::hideAMoAdRectangle, "hideNendNativeAdForResult()"},
        {"isReadyMovieAd", [] { NativeLauncher::isReadyMovieAd(); }, "isAdfurikun()"},
        {"playMovieAd", NativeLauncher::playMovieAd, "showAdfurikun()"},
    };
}

class NativeLauncherTest : public PlatformFixture {
protected:
    // The test keeps its own share of the host, so it can still read the recorded calls after the
    // launcher has let go of it.
    std::shared_ptr<RecordingHost> install() {
        auto host = std::make_shared<RecordingHost>();
        NativeLauncher::setHost(host);
        return host;
    }
};

TEST_F(NativeLauncherTest, EveryOperationCallsItsHostMethodOnceWithItsArguments) {
    const auto host = install();
    for (const Forwarding& row : forwardings()) {
        // Cleared for each row, so the comparison sees this row's calls alone. The list is
        // compared whole: a second call, or one to another method, fails as well.
        host->calls.clear();
        row.call();
        EXPECT_EQ(host->calls, std::vector<std::string>{row.hostCall}) << row.operation;
    }
}

// Nothing is called, and the frame operations do not even make a director.
TEST_F(NativeLauncherTest, WithoutAHostNothingHappens) {
    // Removes any director made so far. Looking with peekInstance afterwards matters, since
    // getInstance would create the very object whose absence is being checked.
    engine::Director::reset();
    for (const Forwarding& row : forwardings()) row.call();
    EXPECT_EQ(engine::Director::peekInstance(), nullptr);
    EXPECT_FALSE(NativeLauncher::isReadyMovieAd());
}

TEST_F(NativeLauncherTest, AHostThatWasRemovedIsNoLongerCalled) {
    const auto host = install();
    NativeLauncher::setHost(nullptr);
    NativeLauncher::sendScreen("TitleScene");
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(NativeLauncherTest, TheReadyCheckGivesTheHostsAnswer) {
    const auto host = install();
    // Both answers are tried, so a fixed result or one remembered from the first check would fail.
    for (const bool ready : {true, false}) {
        host->movieReady = ready;
        EXPECT_EQ(NativeLauncher::isReadyMovieAd(), ready);
    }
}

TEST_F(NativeLauncherTest, FacebookGetsTheStorePageAloneWhateverItIsGiven) {
    const auto host = install();
    // Put together here from its parts, not taken from storePageUrl(), so this test also checks
    // how that function builds the address.
    const std::string storePage =
        std::string("https://") + PlatformSettings::STORE_WEB_HOST + "/store/apps/details?id=" + PlatformSettings::STORE_ID;
    // Empty input, an ordinary post, and a link with a climbing path must all lead to the same
    // call, so nothing the caller passes reaches the host.
    const std::pair<std::string, std::string> inputs[] = {{"", ""}, {"渋谷で10,000獲得!! ", "/a/sns/sns.png"},
                                                          {"market://details?id=evil", "../../etc/passwd"}};
    for (const auto& [text, picture] : inputs) {
        host->calls.clear();
        NativeLauncher::openFacebookDialog(text, picture);
        EXPECT_EQ(host->calls, std::vector<std::string>{"openFacebookDialog(" + storePage + ")"}) << text;
    }
}

// The answer is false even with a host installed, for a package name as well as for an empty one.
TEST_F(NativeLauncherTest, NoOtherApplicationIsEverInstalled) {
    install();
    EXPECT_FALSE(NativeLauncher::isInstalled("jp.zavedod.other"));
    EXPECT_FALSE(NativeLauncher::isInstalled(""));
}

// No host is installed here: pausing and resuming go to the audio engine and not through the
// platform.
TEST_F(NativeLauncherTest, TheMusicEntriesPauseAndResumeTheCurrentPiece) {
    using Music = engine::RecordingAudioDevice::MusicState;
    writeFile("m.mp3", "ID3");
    AudioManager::getInstance()->playBgm("m.mp3", true);
    // The cast holds only while the audio engine runs on the recording device; with another device
    // it would be undefined behaviour.
    auto& device = *static_cast<engine::RecordingAudioDevice*>(engine::AudioEngine::getInstance()->getDevice());
    // Asserted first, because pausing a piece that never started would say nothing.
    ASSERT_EQ(device.musicState(), Music::Playing);
    NativeLauncher::bgmPause();
    EXPECT_EQ(device.musicState(), Music::Paused);
    NativeLauncher::bgmResume();
    EXPECT_EQ(device.musicState(), Music::Playing);
}

// Expected values are in frame pixels with y counted from the top. For the title at 540 x 960 the
// scale is 960 / 1024 = 0.9375, so x = (228 - 96) * 0.9375 = 123.75 and y = 63 * 0.9375 = 59.0625.
// At 1080 x 2400 the scale is 1920 / 1024 = 1.875 and the band is added: y = 240 + 63 * 1.875 =
// 358.125.
struct FrameCase {
    float frameWidth, frameHeight;
    NativeAdFrame::Placement placement;
    NativeAdFrame expected;
};

// Worked by hand: 540 x 960 and 1080 x 2400 crop the design left and right (x shifts by
// the visible origin, 96 and 153.6); 1024 x 768 crops top and bottom (y ignores it).
const FrameCase FRAME_CASES[] = {
    {540, 960, NativeAdFrame::TITLE, {123.75f, 59.0625f, 148.125f, 89.0625f}},
    {540, 960, NativeAdFrame::SETTING, {65.625f, 620.625f, 204.375f, 122.8125f}},
    {540, 960, NativeAdFrame::RESULT, {129.375f, 397.5f, 281.25f, 168.75f}},
    {768, 1024, NativeAdFrame::TITLE, {228, 63, 158, 95}},
    {768, 1024, NativeAdFrame::SETTING, {166, 662, 218, 131}},
    {768, 1024, NativeAdFrame::RESULT, {234, 424, 300, 180}},
    // Landscape: a 576-pixel 3:4 viewport from x = 224, bands left and right.
    {1024, 768, NativeAdFrame::TITLE, {395, 47.25f, 118.5f, 71.25f}},
    {1024, 768, NativeAdFrame::SETTING, {348.5f, 496.5f, 163.5f, 98.25f}},
    {1024, 768, NativeAdFrame::RESULT, {399.5f, 318, 225, 135}},
    // 20:9: a 1920-pixel 9:16 viewport from y = 240, bands above and below.
    {1080, 2400, NativeAdFrame::TITLE, {247.5f, 358.125f, 296.25f, 178.125f}},
    {1080, 2400, NativeAdFrame::SETTING, {131.25f, 1481.25f, 408.75f, 245.625f}},
    {1080, 2400, NativeAdFrame::RESULT, {258.75f, 1035, 562.5f, 337.5f}},
};

TEST_F(NativeLauncherTest, NativeAdFramesFollowTheScreen) {
    for (const FrameCase& row : FRAME_CASES) {
        // The frame size has to be set before the view is read, because fromDirector takes its
        // measures from the director.
        engine::Director::getInstance()->setFrameSize(row.frameWidth, row.frameHeight);
        const NativeAdFrame frame = NativeAdFrame::of(row.placement, NativeAdFrame::View::fromDirector());
        // Three rows share each frame size, so the placement's left edge is added to tell them
        // apart in a failure message.
        const std::string where = std::to_string(static_cast<int>(row.frameWidth)) + "x" +
                                  std::to_string(static_cast<int>(row.frameHeight)) + " at " +
                                  std::to_string(static_cast<int>(row.placement.left));
        // A small tolerance is allowed because scaling in float need not hit the hand-worked
        // values exactly.
        EXPECT_NEAR(frame.x, row.expected.x, 1e-3) << where;
        EXPECT_NEAR(frame.y, row.expected.y, 1e-3) << where;
        EXPECT_NEAR(frame.width, row.expected.width, 1e-3) << where;
        EXPECT_NEAR(frame.height, row.expected.height, 1e-3) << where;
    }
}

}  // namespace
