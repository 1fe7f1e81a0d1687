/*
 * Drives the audio engine through its public calls and compares what reached a recording device,
 * which keeps paths, states and ids instead of making sound. Each test starts with a fresh engine
 * and a folder of stand-by sound files on the search path, so a name resolves to a full path
 * before the device sees it. The cases cover music state, missing files, effect ids, the limits of
 * the record, volumes, and music whose file arrives after it was asked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/media/AudioEngine.h"
#include "engine/media/RecordingAudioDevice.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

using MusicState = RecordingAudioDevice::MusicState;

// A sound folder on the search path and a fresh engine on the recording device.
class AudioEngineTest : public ::testing::Test {
protected:
    // The files hold the plain word "sound", not audio: they need to exist for the path lookup,
    // and the recording device does not play them.
    void SetUp() override {
        for (const char* name : {"bgm/title.mp3", "bgm/game.mp3", "se/click.wav", "se/fanfare.wav"}) {
            sounds.write(name, "sound");
        }
        FileUtils::getInstance()->setSearchPaths({sounds.path()});
        AudioEngine::reset();
    }
    // The engine and the search path outlive the fixture, so both are cleared here to keep one
    // test's state out of the next.
    void TearDown() override {
        AudioEngine::reset();
        FileUtils::getInstance()->setSearchPaths({});
    }

    AudioEngine* audio() { return AudioEngine::getInstance(); }
    // The cast is to a reference, so it throws std::bad_cast if the engine holds some other kind
    // of device.
    const RecordingAudioDevice& device() {
        return dynamic_cast<RecordingAudioDevice&>(*audio()->getDevice());
    }
    // The name is appended directly, which relies on the folder path ending in a separator.
    std::string full(const char* name) { return sounds.path() + name; }

    TempFolder sounds;
};

}  // namespace

TEST_F(AudioEngineTest, MusicPlaysPausesResumesAndStops) {
    audio()->playBackgroundMusic("bgm/title.mp3", true);
    EXPECT_EQ(device().musicPath(), full("bgm/title.mp3"));
    EXPECT_TRUE(device().musicLoops());
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

    audio()->pauseBackgroundMusic();
    EXPECT_EQ(device().musicState(), MusicState::Paused);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->resumeBackgroundMusic();
    EXPECT_EQ(device().musicState(), MusicState::Playing);

    // New music replaces the current track with no stop in between, and the loop flag follows the
    // latest call.
    audio()->playBackgroundMusic("bgm/game.mp3", false);
    EXPECT_EQ(device().musicPath(), full("bgm/game.mp3"));
    EXPECT_FALSE(device().musicLoops());

    audio()->stopBackgroundMusic();
    EXPECT_EQ(device().musicState(), MusicState::Stopped);
    // Resuming stopped music does not start it again.
    audio()->resumeBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, AMissingFileIsLoggedAndNothingPlays) {
    // Real music plays first so that the failed request has something to stop. The device's path
    // still names the title music afterwards, which shows that the missing file never reached it.
    audio()->playBackgroundMusic("bgm/title.mp3");
    LogCapture capture;
    audio()->playBackgroundMusic("bgm/none.mp3");
    EXPECT_EQ(device().musicState(), MusicState::Stopped);
    EXPECT_EQ(device().musicPath(), full("bgm/title.mp3"));
    // Zero is the id for an effect that did not start, so real ids must differ from it.
    EXPECT_EQ(audio()->playEffect("se/none.wav"), 0u);
    audio()->preloadEffect("se/none.wav");
    audio()->preloadBackgroundMusic("bgm/none.mp3");

    EXPECT_TRUE(device().effectsPlayed().empty());
    EXPECT_TRUE(device().loadedEffects().empty());
    EXPECT_TRUE(device().preloadedMusic().empty());
    // Two lines per name: one from the play call and one from the preload call.
    EXPECT_EQ(capture.count("no sound file bgm/none.mp3"), 2);
    EXPECT_EQ(capture.count("no sound file se/none.wav"), 2);
}

TEST_F(AudioEngineTest, EffectsGetTheirOwnIdsAndStopOneOrAll) {
    audio()->preloadEffect("se/click.wav");
    EXPECT_EQ(device().loadedEffects(), std::set<std::string>{full("se/click.wav")});

    const unsigned first = audio()->playEffect("se/click.wav");
    const unsigned second = audio()->playEffect("se/fanfare.wav", true);
    const unsigned third = audio()->playEffect("se/click.wav");
    EXPECT_NE(first, 0u);
    // A set drops duplicates, so a size of three proves that the ids differ, even for the two
    // plays of the same click.
    EXPECT_EQ(std::set<unsigned>({first, second, third}).size(), 3u);
    const std::vector<RecordingAudioDevice::EffectPlay> played = {
        {first, full("se/click.wav"), false},
        {second, full("se/fanfare.wav"), true},
        {third, full("se/click.wav"), false},
    };
    EXPECT_EQ(device().effectsPlayed(), played);

    audio()->stopEffect(second);
    EXPECT_EQ(device().effectsSounding(), std::set<unsigned>({first, third}));
    // Unloading a file also silences its running plays. The first and third were both clicks and
    // the second was already stopped, so nothing is left sounding.
    audio()->unloadEffect("se/click.wav");
    EXPECT_TRUE(device().effectsSounding().empty());
    // The fanfare was never preloaded; playing it was enough to load it.
    EXPECT_EQ(device().loadedEffects(), std::set<std::string>{full("se/fanfare.wav")});
    EXPECT_EQ(device().unloadedEffects(), std::vector<std::string>{full("se/click.wav")});

    audio()->playEffect("se/fanfare.wav");
    audio()->stopAllEffects();
    EXPECT_TRUE(device().effectsSounding().empty());
}

TEST_F(AudioEngineTest, AnEndlessRunKeepsTheRecordBounded) {
    unsigned fanfare = 0, click = 0;
    // 5000 rounds make 10000 plays and 5000 unloads, so both lists would grow far beyond the kept
    // length if old entries were not dropped.
    for (int i = 0; i < 5000; ++i) {
        fanfare = audio()->playEffect("se/fanfare.wav");
        click = audio()->playEffect("se/click.wav");
        audio()->unloadEffect("se/click.wav");
    }
    EXPECT_EQ(device().effectsPlayed().size(), RecordingAudioDevice::KEPT);
    // The newest entry survives, so trimming takes the oldest ones.
    EXPECT_EQ(device().effectsPlayed().back().id, click);
    EXPECT_EQ(device().unloadedEffects().size(), RecordingAudioDevice::KEPT);
    // Unloading silenced every click, which had pushed out a fanfare; the latest fanfares still sound.
    const std::set<unsigned> sounding = device().effectsSounding();
    // Once the channels are full, each round's fanfare takes the free one, the click pushes out an
    // older fanfare, and the unload frees the click's channel again. That leaves one channel fewer
    // than the limit in use.
    EXPECT_EQ(sounding.size(), RecordingAudioDevice::CHANNELS - 1);
    EXPECT_TRUE(sounding.contains(fanfare));
    EXPECT_FALSE(sounding.contains(click));
}

TEST_F(AudioEngineTest, VolumesAreClampedAndReachTheDevice) {
    struct Case {
        float set;
        float expected;
    };
    // Values below 0 become 0 and values above 1 become 1. NAN needs its own case because it
    // compares false with every bound and can slip through an ordinary clamp.
    const Case cases[] = {{0.25f, 0.25f}, {0, 0}, {1, 1}, {-0.5f, 0}, {3, 1}, {NAN, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        audio()->setBackgroundMusicVolume(c.set);
        audio()->setEffectsVolume(c.set);
        EXPECT_EQ(audio()->getBackgroundMusicVolume(), c.expected);
        EXPECT_EQ(audio()->getEffectsVolume(), c.expected);
        EXPECT_EQ(device().musicVolume(), c.expected);
        EXPECT_EQ(device().effectsVolume(), c.expected);
    }
}

TEST_F(AudioEngineTest, ANewDeviceGetsTheCurrentVolumes) {
    audio()->setBackgroundMusicVolume(0.5f);
    audio()->setEffectsVolume(0.75f);
    // Passing null leaves the engine with a recording device, which device() depends on, and that
    // device must receive the volumes set before it existed.
    audio()->setDevice(nullptr);  // what the window backend does when no output opens
    EXPECT_EQ(device().musicVolume(), 0.5f);
    EXPECT_EQ(device().effectsVolume(), 0.75f);
}

TEST_F(AudioEngineTest, MusicAskedForBeforeItsFileLandsStartsWhenItDoes) {
    // What happens to the music between the ask and the file's landing.
    struct Case {
        const char* name;
        // Runs after the request and before the file is written, while the music is still waiting.
        std::function<void(AudioEngine&)> meanwhile;
        MusicState state;
        const char* path;  // under the sound folder, or "" for none
    };
    // A pause keeps the request but lets it start paused, and a resume lifts that again. A stop
    // cancels the request, and other music takes its place, so the late file must not start in
    // either case.
    const Case cases[] = {
        {"nothing", [](AudioEngine&) {}, MusicState::Playing, "bgm/late.mp3"},
        {"a trip to the background", [](AudioEngine& a) { a.pauseBackgroundMusic(); }, MusicState::Paused,
         "bgm/late.mp3"},
        {"a trip there and back",
         [](AudioEngine& a) {
             a.pauseBackgroundMusic();
             a.resumeBackgroundMusic();
         },
         MusicState::Playing, "bgm/late.mp3"},
        {"a stop", [](AudioEngine& a) { a.stopBackgroundMusic(); }, MusicState::Stopped, ""},
        {"other music", [](AudioEngine& a) { a.playBackgroundMusic("bgm/game.mp3", true); },
         MusicState::Playing, "bgm/game.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine brings a device with no path recorded, which the stop case relies on when
        // it expects an empty one.
        AudioEngine::reset();
        // The previous case wrote this file, and if it stayed the music would start at once. In
        // the first case there is nothing to remove and the failed call does no harm.
        std::remove(full("bgm/late.mp3").c_str());
        audio()->playBackgroundMusic("bgm/late.mp3", true);
        audio()->playWaitingMusic();  // not there yet: still waiting
        EXPECT_EQ(device().musicState(), MusicState::Stopped);
        c.meanwhile(*audio());
        sounds.write("bgm/late.mp3", "sound");
        audio()->playWaitingMusic();
        EXPECT_EQ(device().musicState(), c.state);
        // Tests the first character: an empty path in the table means that the device was never
        // given any music.
        EXPECT_EQ(device().musicPath(), *c.path ? full(c.path) : "");
        audio()->playWaitingMusic();  // once only
        EXPECT_EQ(device().musicState(), c.state);
    }
}
