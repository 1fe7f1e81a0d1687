/*
 * Fires the movie notices of NativeLauncher by hand and checks who hears them and with what value.
 * A RecordingMovieListener signs on when made and off when destroyed, so its scope decides which
 * notices it can hear. The purse starts at 10 coins and a reward must bring it to 13, in memory
 * and in the saved file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/platform/NativeLauncher.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/platform/RecordingHost.h"
#include "tests/platform/RecordingMovieListener.h"

namespace {

class MovieRewardTest : public PlatformFixture {
protected:
    void SetUp() override {
        // The base goes first because it resets DataManager, which would wipe coins added before
        // it.
        PlatformFixture::SetUp();
        DataManager::getInstance()->addCoin(10);
    }
};

// Whoever listens, no one or several, the reward is credited and saved, and each listener
// hears the purse after it.
TEST_F(MovieRewardTest, TheRewardIsSavedAndEachListenerHearsThePurseAfterIt) {
    for (int count : {0, 1, 2}) {
        SCOPED_TRACE(count);
        // Without this reset the coins of the round before would still be there when the 10 are
        // added.
        DataManager::getInstance()->reset();
        DataManager::getInstance()->addCoin(10);
        std::vector<std::unique_ptr<RecordingMovieListener>> listeners;
        // Held by pointer because a listener can be neither copied nor moved, and the vector may
        // move its elements as it grows.
        for (int i = 0; i < count; ++i) listeners.push_back(std::make_unique<RecordingMovieListener>());
        NativeLauncher::completeMovieReward();
        EXPECT_EQ(DataManager::getInstance()->getCoin(), 13);
        EXPECT_EQ(savedCoins(), 13);
        for (const auto& listener : listeners) EXPECT_EQ(listener->rewards, std::vector<int>{13});
    }
}

TEST_F(MovieRewardTest, AListenerHearsEachNoticeOnceAndNothingAfterItStopped) {
    RecordingMovieListener listener;
    NativeLauncher::listen(listener);  // a second listen changes nothing
    NativeLauncher::completeMovieReward();
    NativeLauncher::enableHeaderMovieAdBtn();
    EXPECT_EQ(listener.rewards, std::vector<int>{13});
    // False because the fixture installs no host.
    EXPECT_EQ(listener.readiness, std::vector<bool>{false});
    NativeLauncher::stopListening(listener);
    NativeLauncher::completeMovieReward();
    NativeLauncher::enableHeaderMovieAdBtn();
    EXPECT_EQ(listener.rewards, std::vector<int>{13});
    EXPECT_EQ(listener.readiness, std::vector<bool>{false});
}

// A screen told first may take another off the stage (a scene change); the one gone is not told.
TEST_F(MovieRewardTest, AListenerThatStopsDuringANoticeIsNotToldIt) {
    struct Leaving : RecordingMovieListener {
        MovieListener* other = nullptr;
        void onMovieRewarded(int coins) override {
            RecordingMovieListener::onMovieRewarded(coins);
            NativeLauncher::stopListening(*other);
        }
    };
    Leaving first;
    RecordingMovieListener second;
    // Must be set before the reward, since `first` follows this pointer when told.
    first.other = &second;
    NativeLauncher::completeMovieReward();
    EXPECT_EQ(first.rewards, std::vector<int>{13});
    EXPECT_TRUE(second.rewards.empty());
    EXPECT_EQ(savedCoins(), 13);
}

TEST_F(MovieRewardTest, TheReadyNoticeCarriesAFreshCheckOfTheHost) {
    // The third case has a host that is ready but not installed, so its readiness must not be
    // heard.
    const struct {
        bool withHost;
        bool hostReady;
        bool heard;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.withHost ? "host " : "no host ") + (c.hostReady ? "ready" : "not ready"));
        auto host = std::make_shared<RecordingHost>();
        host->movieReady = c.hostReady;
        // Passing null also removes the host of the case before.
        NativeLauncher::setHost(c.withHost ? host : nullptr);
        RecordingMovieListener listener;
        NativeLauncher::enableHeaderMovieAdBtn();
        EXPECT_EQ(listener.readiness, std::vector<bool>{c.heard});
    }
}

}  // namespace
