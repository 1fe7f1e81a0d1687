/*
 * Drives the shared AudioManager and reads back from a recording device what reached the audio
 * engine, so nothing has to be heard. Settings, engine and manager are process-wide, so they are
 * reset before and after a test over a fresh folder. The tests then play pieces or flip a switch
 * and look at the device's music state, path, loop flag and list of effects.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/media/AudioEngine.h"
#include "engine/media/RecordingAudioDevice.h"
#include "game/progress/AudioManager.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using Music = RecordingAudioDevice::MusicState;

class SoundSwitchesTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance()->setWritablePath(dir.path());
        UserDefault::reset();
        AudioEngine::reset();
        sound.reset();
    }
    // The order is the reverse of SetUp: the manager goes first, while the engine and the settings
    // it works with are still there.
    void TearDown() override {
        sound.reset();
        AudioEngine::reset();
        UserDefault::reset();
    }
    // The cast is unchecked, so it holds only while the engine's device really is the recording
    // one.
    RecordingAudioDevice& device() { return *static_cast<RecordingAudioDevice*>(AudioEngine::getInstance()->getDevice()); }
    // Counts the click sound by a part of its path, whatever folder the device recorded it under.
    size_t clicks() {
        size_t n = 0;
        for (const auto& e : device().effectsPlayed()) n += e.path.find("decision7") != std::string::npos;
        return n;
    }

    TempFolder dir;
    AudioManager& sound = *AudioManager::getInstance();
};

// The recording device only plays files that exist: give it some.
class SoundSwitchesWithFiles : public SoundSwitchesTest {
protected:
    void SetUp() override {
        // The base has to run first: it sets the folder and resets the engine that the files below
        // are meant for.
        SoundSwitchesTest::SetUp();
        std::filesystem::create_directories(dir.path() + "se");
        for (const char* name : {"a.mp3", "b.mp3", "se/decision7.mp3"}) {
            FileUtils::getInstance()->writeStringToFile("ID3", dir.path() + name);
        }
        FileUtils::getInstance()->setSearchPaths({dir.path()});
    }
};

TEST_F(SoundSwitchesWithFiles, BothSwitchesStartOn) {
    EXPECT_EQ(sound.getBgm(), 1);
    EXPECT_EQ(sound.getSe(), 1);
    sound.clickSe();
    EXPECT_EQ(clicks(), 1u);
}

TEST_F(SoundSwitchesWithFiles, TheCurrentPieceIsNotRestarted) {
    sound.playBgm("a.mp3", true);
    device().pauseMusic();  // a restart would show as Playing again
    sound.playBgm("a.mp3", false);
    EXPECT_EQ(device().musicState(), Music::Paused);
    sound.playBgm("b.mp3", false);
    EXPECT_NE(device().musicPath().find("b.mp3"), std::string::npos);
    EXPECT_FALSE(device().musicLoops());
}

TEST_F(SoundSwitchesWithFiles, MusicOffRecordsThePieceAndSwitchingOnStartsItLooping) {
    // Both pieces are asked for without looping, so the loop flag seen at the end can only come
    // from switching the music on.
    sound.playBgm("a.mp3", false);
    sound.setBgm(0);
    EXPECT_EQ(device().musicState(), Music::Stopped);
    sound.playBgm("b.mp3", false);
    EXPECT_EQ(device().musicState(), Music::Stopped);
    sound.pauseBgm();
    sound.resumeBgm();
    EXPECT_EQ(device().musicState(), Music::Stopped);
    sound.setBgm(1);
    EXPECT_EQ(device().musicState(), Music::Playing);
    EXPECT_NE(device().musicPath().find("b.mp3"), std::string::npos);
    EXPECT_TRUE(device().musicLoops());
    // The switch is in the settings store for the next run.
    UserDefault::reset();
    // The default of -1 tells a missing key from a stored 0 or 1.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("bgmKey", -1), 1);
}

TEST_F(SoundSwitchesWithFiles, StopOnlyActsWhileTheMusicIsOff) {
    sound.playBgm("a.mp3", true);
    sound.stopBgm();
    EXPECT_EQ(device().musicState(), Music::Playing);
}

TEST_F(SoundSwitchesWithFiles, EffectsSwitch) {
    sound.setSe(0);
    EXPECT_EQ(clicks(), 0u);
    sound.playSe("a.mp3");
    EXPECT_TRUE(device().effectsPlayed().empty());
    // Switching the effects on makes one click by itself, while switching them off above made
    // none.
    sound.setSe(1);
    EXPECT_EQ(clicks(), 1u);
}
