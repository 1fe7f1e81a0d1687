/*
 * Runs the audio engine on the real SDL_mixer device. One test uses SDL's dummy driver, which
 * needs no sound hardware, and takes a device from opening through music and effects to a file
 * that cannot be loaded. The other makes opening fail and checks what the engine uses instead. SDL
 * picks its driver from an environment variable, so a test sets that before it calls open().
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/SdlMixerAudioDevice.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/media/AudioEngine.h"
#include "engine/media/RecordingAudioDevice.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// A tenth of a second of an 8-bit mono square wave.
std::string tinyWav() {
    const uint32_t rate = 8000;
    std::string samples;
    // The level flips every 20 samples, so a full wave takes 40, which is 200 Hz at this rate.
    // Unsigned 8-bit audio is silent at 0x80, and the two levels lie 0x40 below and above it.
    for (uint32_t i = 0; i < rate / 10; ++i) samples += (i / 20) % 2 ? '\xc0' : '\x40';
    // WAV stores numbers lowest byte first: le(8000, 4) gives the bytes 40 1f 00 00.
    auto le = [](uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
        return s;
    };
    const auto size = static_cast<uint32_t>(samples.size());
    // The first size counts all that follows it: 36 header bytes and 800 samples make 836. One
    // byte per sample makes the byte rate equal to the sample rate.
    return "RIFF" + le(36 + size, 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(rate, 4) +
           le(rate, 4) + le(1, 2) + le(8, 2) + "data" + le(size, 4) + samples;
}

class SdlMixerAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        sounds.write("tone.wav", tinyWav());
        // This file is found on the search path, so it fails while loading and not while being
        // looked up.
        sounds.write("broken.wav", "RIFF but nothing more");
        FileUtils::getInstance()->setSearchPaths({sounds.path()});
        AudioEngine::reset();
    }
    void TearDown() override {
        AudioEngine::reset();
        FileUtils::getInstance()->setSearchPaths({});
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    TempFolder sounds;
};

}  // namespace

TEST_F(SdlMixerAudioDeviceTest, PlaysThroughTheDummyOutput) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<SdlMixerAudioDevice> device = SdlMixerAudioDevice::open();
    ASSERT_TRUE(device);
    AudioEngine* audio = AudioEngine::getInstance();
    // From here the engine owns the device and the local pointer is empty.
    audio->setDevice(std::move(device));

    audio->playBackgroundMusic("tone.wav", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    audio->preloadEffect("tone.wav");
    const unsigned id = audio->playEffect("tone.wav", true);
    EXPECT_NE(id, 0u);
    audio->stopEffect(id);
    audio->unloadEffect("tone.wav");

    LogCapture capture;
    EXPECT_EQ(audio->playEffect("broken.wav"), 0u);
    audio->playBackgroundMusic("broken.wav");
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(capture.contains("cannot load the effect"));
    EXPECT_TRUE(capture.contains("cannot load the music"));
}

TEST_F(SdlMixerAudioDeviceTest, NoOutputFallsBackToRecording) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture capture;
    std::unique_ptr<SdlMixerAudioDevice> device = SdlMixerAudioDevice::open();
    // A failed open returns null and logs the reason; it does not throw.
    EXPECT_FALSE(device);
    EXPECT_TRUE(capture.contains("SdlMixerAudioDevice"));
    // The pointer is null here, and the engine has to accept that and supply a recording device.
    AudioEngine::getInstance()->setDevice(std::move(device));
    EXPECT_TRUE(dynamic_cast<RecordingAudioDevice*>(AudioEngine::getInstance()->getDevice()));
}
