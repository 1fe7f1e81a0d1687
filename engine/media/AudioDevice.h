#pragma once

#include <string>

namespace engine {

// What plays sound. AudioEngine resolves paths, keeps volumes and hands out effect ids;
// a device only plays. Paths are full paths of existing files.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // One music channel. Loading fails (false) when the file cannot be decoded.
    virtual bool preloadMusic(const std::string& path) = 0;
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // Playing and not paused.
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    // Effects: each play is a new sound under the id given; it ends by itself.
    virtual bool preloadEffect(const std::string& path) = 0;
    virtual bool playEffect(unsigned id, const std::string& path, bool loop) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace engine
