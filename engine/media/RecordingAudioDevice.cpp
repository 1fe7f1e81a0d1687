/*
 * Answers audio calls by updating records, so loads and plays always succeed. Music is one state
 * that play, pause, resume and stop move between. An effect play enters both a history and the
 * list of those sounding; stopping or unloading removes it only from the second.
 */
#include "engine/media/RecordingAudioDevice.h"

namespace engine {

namespace {

template <typename T>
void append(std::vector<T>& list, T item, size_t most) {
    list.push_back(std::move(item));
    // Adding comes first, so one item at most is over the limit and the oldest goes. With a limit
    // of 16, the 17th play pushes out the first.
    if (list.size() > most) list.erase(list.begin());
}

}  // namespace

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
    // Stopped music stays stopped, so a later resume cannot start it.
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
    // Playing counts as loading, with or without a preload before it.
    loadedEffects_.insert(path);
    append(effectsPlayed_, {id, path, loop}, KEPT);
    append(effectsSounding_, {id, path, loop}, CHANNELS);
    return true;
}

std::set<unsigned> RecordingAudioDevice::effectsSounding() const {
    std::set<unsigned> ids;
    for (const EffectPlay& play : effectsSounding_) ids.insert(play.id);
    return ids;
}

void RecordingAudioDevice::stopEffect(unsigned id) {
    // Every play with this id goes, as one id may have been played several times.
    std::erase_if(effectsSounding_, [id](const EffectPlay& play) { return play.id == id; });
}

void RecordingAudioDevice::stopAllEffects() { effectsSounding_.clear(); }

void RecordingAudioDevice::unloadEffect(const std::string& path) {
    loadedEffects_.erase(path);
    append(unloadedEffects_, path, KEPT);
    // Freeing a sound silences its plays.
    std::erase_if(effectsSounding_, [&path](const EffectPlay& play) { return play.path == path; });
}

}  // namespace engine
