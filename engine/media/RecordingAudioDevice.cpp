#include "engine/media/RecordingAudioDevice.h"

namespace engine {

bool RecordingAudioDevice::preloadMusic(const std::string& path) {
    preloadedMusic_.insert(path);
    return true;
}

bool RecordingAudioDevice::playMusic(const std::string& path, bool loop) {
    musicPath_ = path;
    musicLoop_ = loop;
    musicState_ = MusicState::Playing;
    return true;
}

void RecordingAudioDevice::stopMusic() { musicState_ = MusicState::Stopped; }

void RecordingAudioDevice::pauseMusic() {
    if (musicState_ == MusicState::Playing) musicState_ = MusicState::Paused;
}

void RecordingAudioDevice::resumeMusic() {
    if (musicState_ == MusicState::Paused) musicState_ = MusicState::Playing;
}

bool RecordingAudioDevice::preloadEffect(const std::string& path) {
    loadedEffects_.insert(path);
    return true;
}

bool RecordingAudioDevice::playEffect(unsigned id, const std::string& path, bool loop) {
    loadedEffects_.insert(path);
    effectsPlayed_.push_back({id, path, loop});
    effectsSounding_.insert(id);
    return true;
}

void RecordingAudioDevice::stopEffect(unsigned id) { effectsSounding_.erase(id); }

void RecordingAudioDevice::stopAllEffects() { effectsSounding_.clear(); }

void RecordingAudioDevice::unloadEffect(const std::string& path) {
    loadedEffects_.erase(path);
    unloadedEffects_.push_back(path);
    // Freeing a sound silences its plays.
    for (const EffectPlay& play : effectsPlayed_) {
        if (play.path == path) effectsSounding_.erase(play.id);
    }
}

}  // namespace engine
