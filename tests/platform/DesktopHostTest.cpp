/*
 * Tests the desktop host behind NativeLauncher, the class through which the game reaches its
 * platform. Plain requests end as log lines, notifications as entries in a file, and a movie ad as
 * a countdown drawn over the running scene that pays coins at its end. The movie goes through
 * loading, ready, playing and loading again, and the tests step through this by running the game
 * for set times. Its readiness and rewards are checked through a recording listener.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/nodes/Label.h"
#include "game/platform/NativeLauncher.h"
#include "host/desktop/DesktopHost.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/platform/RecordingMovieListener.h"

namespace {

class DesktopHostTest : public PlatformFixture {
protected:
    // The balance starts at 10, so a paid movie shows as 13. The movie's loading time counts from
    // setHost, and the log is cleared last so that lines from the setup do not reach the tests.
    void SetUp() override {
        PlatformFixture::SetUp();
        DataManager::getInstance()->addCoin(10);
        screen_ = engine::Layer::create();
        show(screen_);
        NativeLauncher::setHost(std::make_shared<DesktopHost>());
        log_.clear();
    }

    // What the game's background sequence asks for.
    static void goToTheBackground() {
        NativeLauncher::cancelLocalNotification(1);
        NativeLauncher::setLocalNotification("電車遅延のお知らせ", 86400, 1);
        NativeLauncher::cancelLocalNotification(2);
        NativeLauncher::setLocalNotification("電車待ちのスキマ時間", 259200, 2);
    }

    // Reads the file anew at each call, so the tests see what was stored and not the host's
    // memory. The keys are the ids as text.
    engine::ValueMap notifications() const {
        return engine::FileUtils::getInstance()->getValueMapFromFile(dataFolder() + NotificationBook::FILE_NAME);
    }

    // The countdown overlay over the running scene, if one shows.
    static engine::Node* overlay() {
        // The overlay is recognised by its z order among the scene's direct children.
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (child->getLocalZOrder() == DesktopMovieAd::OVERLAY_Z) return child;
        }
        return nullptr;
    }
    // Gives an empty string when there is no overlay, when it does not have exactly one child, or
    // when that child is not a label.
    static std::string countdownText() {
        engine::Node* shown = overlay();
        if (!shown || shown->getChildrenCount() != 1) return "";
        auto* label = dynamic_cast<engine::Label*>(shown->getChildren().front());
        return label ? label->getString() : "";
    }

    void waitForTheMovie() {
        // The extra 0.1 seconds carry the run safely past the moment the loading ends.
        run(DesktopMovieAd::LOAD_SECONDS + 0.1f);
        ASSERT_TRUE(NativeLauncher::isReadyMovieAd());
    }

    engine::Layer* screen_ = nullptr;
    RecordingMovieListener movie_;
    engine::LogCapture log_;
};

TEST_F(DesktopHostTest, EachCallIsOneLineOfTheLog) {
    NativeLauncher::openUrl("market://details?id=x.y");
    NativeLauncher::sendScreen("TitleScene");
    NativeLauncher::loadNendNativeAdForTitle();
    EXPECT_FALSE(NativeLauncher::openTweetDialog("渋谷で10,000獲得!! ", "/a/sns/sns.png"))
        << "with no browser to ask, the share did not open";
    NativeLauncher::showAdMobInterstitial();
    // The share text ends in a space and another one separates it from the picture path, hence the
    // two spaces in that line. The four numbers after the native ad are not passed in by the test.
    const std::vector<std::string> expected = {
        "host: openUrl market://details?id=x.y",
        "host: sendView TitleScene",
        "host: createNendNativeAdForTitle 228.0 63.0 158.0 95.0",
        "host: openTweetDialog 渋谷で10,000獲得!!  /a/sns/sns.png",
        "host: showInterstitialAdMob",
    };
    EXPECT_EQ(log_.lines(), expected);
}

// A link from the house-ad server is only written down; its control bytes cannot start
// a line of their own.
TEST_F(DesktopHostTest, OutsideLinksAreLoggedOnOneLineAndNeverOpened) {
    NativeLauncher::openUrl("market://details?id=a\nhost: fake\r;rm -rf /");
    ASSERT_EQ(log_.lines().size(), 1u);
    // The line feed and the carriage return come out as the visible text \x0a and \x0d, while the
    // rest of the link is kept as it is.
    EXPECT_EQ(log_.lines()[0], "host: openUrl market://details?id=a\\x0ahost: fake\\x0d;rm -rf /");
}

TEST_F(DesktopHostTest, GoingToTheBackgroundTwiceLeavesOneNotificationPerId) {
    goToTheBackground();
    goToTheBackground();
    const engine::ValueMap pending = notifications();
    // Setting an id that is already there replaces its entry, so two rounds of two ids leave two
    // entries.
    ASSERT_EQ(pending.size(), 2u);
    const engine::ValueMap& first = pending.at("1").asValueMap();
    EXPECT_EQ(first.at("text").asString(), "電車遅延のお知らせ");
    EXPECT_EQ(first.at("delay").asInt(), 86400);
    EXPECT_FALSE(first.at("due").asString().empty());
    EXPECT_EQ(pending.at("2").asValueMap().at("delay").asInt(), 259200);
}

TEST_F(DesktopHostTest, ACancelledNotificationLeavesTheFile) {
    goToTheBackground();
    NativeLauncher::cancelLocalNotification(1);
    // Id 7 was never set; cancelling it must leave the other entries alone.
    NativeLauncher::cancelLocalNotification(7);
    const engine::ValueMap pending = notifications();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending.count("2"), 1u);
}

TEST_F(DesktopHostTest, TheMovieBecomesReadyAfterLoadingAndTellsTheStatusBarOnce) {
    run(DesktopMovieAd::LOAD_SECONDS - 0.2f);
    EXPECT_FALSE(NativeLauncher::isReadyMovieAd());
    EXPECT_TRUE(movie_.readiness.empty());
    // The two runs add up to 0.1 seconds past the loading time.
    run(0.3f);
    EXPECT_TRUE(NativeLauncher::isReadyMovieAd());
    run(5);
    // Five more seconds bring no second notice: the listener hears of a change, not of the state
    // at each frame.
    EXPECT_EQ(movie_.readiness, std::vector<bool>{true});
}

TEST_F(DesktopHostTest, APlayedMovieCountsDownOverTheScreenAndThenPays) {
    waitForTheMovie();
    NativeLauncher::playMovieAd();
    // Playing uses the movie up at once, so the listener is told that none is ready before the
    // countdown ends.
    EXPECT_FALSE(NativeLauncher::isReadyMovieAd());
    EXPECT_EQ(movie_.readiness, (std::vector<bool>{true, false}));
    // The first text is read before any time has passed. Two runs of one second follow, which
    // gives 3, 2, 1, and the third second, run below, ends the movie.
    std::vector<std::string> shown = {countdownText()};
    for (int second = 1; second < DesktopMovieAd::COUNTDOWN_SECONDS; ++second) {
        run(1);
        shown.push_back(countdownText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(DataManager::getInstance()->getCoin(), 10);
    run(1);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(savedCoins(), 13);
    // The listener receives the new balance, 10 + 3 = 13, not the 3 coins that were added.
    EXPECT_EQ(movie_.rewards, std::vector<int>{13});
}

TEST_F(DesktopHostTest, TheCountdownSwallowsTouches) {
    int touched = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The count is at least 1 after the increment, so the listener claims each touch it is
    // offered.
    listener->onTouchBegan = [&touched](engine::Touch*, engine::Event*) { return ++touched > 0; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen_);
    waitForTheMovie();
    NativeLauncher::playMovieAd();
    engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
    touches->touchBegan({384, 512});
    touches->touchEnded({384, 512});
    EXPECT_EQ(touched, 0);
    run(DesktopMovieAd::COUNTDOWN_SECONDS + 0.1f);
    touches->touchBegan({384, 512});
    touches->touchEnded({384, 512});
    // The same touch now arrives, which shows that the listener worked all along and that the
    // overlay had held the first one back.
    EXPECT_EQ(touched, 1);
}

TEST_F(DesktopHostTest, AnotherMovieIsReadyAfterTheReward) {
    waitForTheMovie();
    NativeLauncher::playMovieAd();
    run(DesktopMovieAd::COUNTDOWN_SECONDS + 0.1f);
    // The next movie starts loading when the countdown ends, not when play is pressed, so it takes
    // a full loading time from there.
    EXPECT_FALSE(NativeLauncher::isReadyMovieAd());
    run(DesktopMovieAd::LOAD_SECONDS);
    EXPECT_TRUE(NativeLauncher::isReadyMovieAd());
}

TEST_F(DesktopHostTest, PlayingBeforeTheMovieIsReadyDoesNothing) {
    run(DesktopMovieAd::LOAD_SECONDS / 2);
    NativeLauncher::playMovieAd();
    EXPECT_TRUE(log_.contains("host: no movie is ready"));
    EXPECT_EQ(overlay(), nullptr);
    // Long enough for the loading to finish and a whole countdown to pass. The coins stay at 10
    // and the movie is still ready, so the early request was dropped and not kept for later.
    run(DesktopMovieAd::LOAD_SECONDS + DesktopMovieAd::COUNTDOWN_SECONDS);
    EXPECT_EQ(DataManager::getInstance()->getCoin(), 10);
    EXPECT_TRUE(NativeLauncher::isReadyMovieAd());
}

// The scene may change on its own during the movie (a timed screen); the reward comes.
TEST_F(DesktopHostTest, TheRewardArrivesWhenTheSceneChangedMeanwhile) {
    waitForTheMovie();
    NativeLauncher::playMovieAd();
    engine::Scene* next = engine::Scene::create();
    next->addChild(engine::Layer::create());
    // The overlay was a child of the scene being replaced, so neither the countdown nor the
    // payment may depend on that scene.
    engine::Director::getInstance()->replaceScene(next);
    run(DesktopMovieAd::COUNTDOWN_SECONDS + 0.1f);
    EXPECT_EQ(savedCoins(), 13);
}

TEST_F(DesktopHostTest, RemovingTheHostDuringTheCountdownCancelsItSafely) {
    waitForTheMovie();
    NativeLauncher::playMovieAd();
    // Taking the host away removes the overlay at once, without waiting for a frame.
    NativeLauncher::setHost(nullptr);
    EXPECT_EQ(overlay(), nullptr);
    // Runs past the moment the reward would have been due, to show that nothing left behind still
    // pays it.
    run(DesktopMovieAd::COUNTDOWN_SECONDS + 1);
    EXPECT_EQ(DataManager::getInstance()->getCoin(), 10);
}

}  // namespace
