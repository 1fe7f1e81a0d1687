#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/media/AudioDevice.h"

namespace engine {

// The game's simple audio engine: one music channel and fire-and-forget effects. File
// names go through FileUtils; a missing file is logged and nothing plays. Until a real
// device is installed every call goes to a RecordingAudioDevice.
class AudioEngine {
public:
    static AudioEngine* getInstance();
    // Drops the engine and its device; the next getInstance starts afresh (for tests).
    static void reset();

    // Installs the device that plays (nullptr: a fresh recording device); the current
    // volumes carry over.
    void setDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice* getDevice() const { return device_.get(); }

    void preloadBackgroundMusic(const std::string& filename);
    // Starts from the beginning, replacing whatever music played. Music whose file is not
    // there yet (a web page streams its music in) waits for playWaitingMusic.
    void playBackgroundMusic(const std::string& filename, bool loop = true);
    // Starts the waiting music if its file has come meanwhile: paused if it was paused
    // while it waited, not at all if it was stopped or replaced.
    void playWaitingMusic();
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    // Volumes are clamped to 0..1.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    void preloadEffect(const std::string& filename);
    // The id of the sound, or 0 when nothing plays.
    unsigned playEffect(const std::string& filename, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void unloadEffect(const std::string& filename);
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

private:
    AudioEngine();
    // The full path, or "" (logged) when there is no such file.
    std::string resolve(const std::string& filename) const;

    struct WaitingMusic {
        std::string filename;
        bool loop;
        bool paused;
    };

    std::unique_ptr<AudioDevice> device_;
    std::optional<WaitingMusic> waitingMusic_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    unsigned lastEffectId_ = 0;
};

}  // namespace engine
