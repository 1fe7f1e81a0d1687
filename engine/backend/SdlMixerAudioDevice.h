#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "engine/media/AudioDevice.h"

namespace engine {

// Real sound through SDL_mixer: its music stream and a pool of effect channels.
class SdlMixerAudioDevice : public AudioDevice {
public:
    // The opened sound output, or nullptr (logged) when there is none; hand the result to
    // AudioEngine::setDevice, which then keeps the recording device.
    static std::unique_ptr<SdlMixerAudioDevice> open();
    ~SdlMixerAudioDevice() override;
    SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
    SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

    bool preloadMusic(const std::string& path) override;
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    bool preloadEffect(const std::string& path) override;
    bool playEffect(unsigned id, const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void unloadEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;

private:
    // An effect's channel; the channel may since have gone to another sound.
    struct Sounding {
        int channel;
        Mix_Chunk* chunk;
    };

    SdlMixerAudioDevice() = default;
    // Loaded once and kept; nullptr (logged) when the file does not decode.
    Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);

    std::map<std::string, Mix_Music*> musics_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<unsigned, Sounding> effects_;
};

}  // namespace engine
