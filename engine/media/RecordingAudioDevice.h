#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/media/AudioDevice.h"

namespace engine {

// Plays nothing and remembers what played lately: the device of headless runs and tests.
// Memory stays bounded however long a run goes on.
class RecordingAudioDevice : public AudioDevice {
public:
    // Effects never end by themselves here, so as on a mixer with this many channels a new
    // one takes the place of the oldest still sounding.
    static constexpr size_t CHANNELS = 16;
    // How many of the latest plays and unloads are kept for reading.
    static constexpr size_t KEPT = 256;

    enum class MusicState { Stopped, Playing, Paused };
    struct EffectPlay {
        unsigned id;
        std::string path;
        bool loop;
        bool operator==(const EffectPlay&) const = default;
    };

    bool preloadMusic(const std::string& path) override;
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return musicState_ == MusicState::Playing; }
    void setMusicVolume(float volume) override { musicVolume_ = volume; }

    bool preloadEffect(const std::string& path) override;
    bool playEffect(unsigned id, const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void unloadEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override { effectsVolume_ = volume; }

    // The last music started (kept after it stops) and what it does now.
    const std::string& musicPath() const { return musicPath_; }
    bool musicLoops() const { return musicLoop_; }
    MusicState musicState() const { return musicState_; }
    float musicVolume() const { return musicVolume_; }
    // The latest effects played, in order.
    const std::vector<EffectPlay>& effectsPlayed() const { return effectsPlayed_; }
    // Ids played and neither stopped nor pushed out by newer ones.
    std::set<unsigned> effectsSounding() const;
    float effectsVolume() const { return effectsVolume_; }
    const std::set<std::string>& preloadedMusic() const { return preloadedMusic_; }
    // Loaded now: preloaded or played, and not unloaded since.
    const std::set<std::string>& loadedEffects() const { return loadedEffects_; }
    // The latest unloads, in order.
    const std::vector<std::string>& unloadedEffects() const { return unloadedEffects_; }

private:
    std::string musicPath_;
    bool musicLoop_ = false;
    MusicState musicState_ = MusicState::Stopped;
    float musicVolume_ = 1;
    std::vector<EffectPlay> effectsPlayed_;
    std::vector<EffectPlay> effectsSounding_;  // oldest first
    float effectsVolume_ = 1;
    std::set<std::string> preloadedMusic_;
    std::set<std::string> loadedEffects_;
    std::vector<std::string> unloadedEffects_;
};

}  // namespace engine
