/*
 * Turns file names into full paths and passes play, stop and volume calls on to the installed
 * device, which makes the sound. The engine itself keeps what must outlast a device: both volumes,
 * the last effect id and at most one piece of waiting music. Music whose file cannot be found is
 * remembered, and playWaitingMusic looks for it again each time it is called.
 */
#include "engine/media/AudioEngine.h"

#include <algorithm>
#include <utility>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/media/RecordingAudioDevice.h"

namespace engine {

namespace {

AudioEngine* instance = nullptr;

// 1.5 becomes 1 and -0.2 becomes 0.
float clampVolume(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0.0f; }  // NaN gives 0

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    if (!instance) instance = new AudioEngine();
    return instance;
}

void AudioEngine::reset() {
    delete instance;
    instance = nullptr;
}

AudioEngine::AudioEngine() : device_(std::make_unique<RecordingAudioDevice>()) {}

void AudioEngine::setDevice(std::unique_ptr<AudioDevice> device) {
    // The device is never null, so the other methods call it unchecked. A new one has not seen
    // earlier volume calls, hence the two lines below.
    device_ = device ? std::move(device) : std::make_unique<RecordingAudioDevice>();
    device_->setMusicVolume(musicVolume_);
    device_->setEffectsVolume(effectsVolume_);
}

std::string AudioEngine::resolve(const std::string& filename) const {
    std::string path = FileUtils::getInstance()->fullPathForFilename(filename);
    if (path.empty()) log("AudioEngine: no sound file %s", filename.c_str());
    return path;
}

void AudioEngine::preloadBackgroundMusic(const std::string& filename) {
    const std::string path = resolve(filename);
    if (!path.empty()) device_->preloadMusic(path);
}

void AudioEngine::playBackgroundMusic(const std::string& filename, bool loop) {
    waitingMusic_.reset();
    const std::string path = resolve(filename);
    // Only a missing file waits; one that is found but that the device fails to play is not tried
    // again. Either way the old music stops.
    if (path.empty()) waitingMusic_ = WaitingMusic{filename, loop, false};
    if (path.empty() || !device_->playMusic(path, loop)) device_->stopMusic();
}

void AudioEngine::playWaitingMusic() {
    if (!waitingMusic_) return;
    // Looked up directly, not through resolve, so that repeated tries while the file is still
    // missing log nothing.
    const std::string path = FileUtils::getInstance()->fullPathForFilename(waitingMusic_->filename);
    if (path.empty()) return;
    // The slot is emptied before playing, so the music starts at most once, even if the device
    // refuses it.
    const WaitingMusic music = *std::exchange(waitingMusic_, std::nullopt);
    if (device_->playMusic(path, music.loop) && music.paused) device_->pauseMusic();
}

void AudioEngine::stopBackgroundMusic() {
    waitingMusic_.reset();
    device_->stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    // The device does not know about waiting music, so the pause is noted here for
    // playWaitingMusic to apply.
    if (waitingMusic_) waitingMusic_->paused = true;
    device_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (waitingMusic_) waitingMusic_->paused = false;
    device_->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const { return device_->isMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    device_->setMusicVolume(musicVolume_);
}

void AudioEngine::preloadEffect(const std::string& filename) {
    const std::string path = resolve(filename);
    if (!path.empty()) device_->preloadEffect(path);
}

unsigned AudioEngine::playEffect(const std::string& filename, bool loop) {
    const std::string path = resolve(filename);
    if (path.empty()) return 0;
    // Counting up first makes the first id 1 and leaves 0 to mean that nothing plays. A failed
    // play still uses up its id.
    const unsigned id = ++lastEffectId_;
    return device_->playEffect(id, path, loop) ? id : 0;
}

void AudioEngine::stopEffect(unsigned id) {
    if (id != 0) device_->stopEffect(id);
}

void AudioEngine::stopAllEffects() { device_->stopAllEffects(); }

void AudioEngine::unloadEffect(const std::string& filename) {
    // Unloading a file that is gone is no error: there is nothing to free.
    const std::string path = FileUtils::getInstance()->fullPathForFilename(filename);
    if (!path.empty()) device_->unloadEffect(path);
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    device_->setEffectsVolume(effectsVolume_);
}

}  // namespace engine
