#include "game/progress/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/core/UserDefault.h"
#include "engine/media/AudioEngine.h"

using namespace engine;

namespace {
const char* const BGM_KEY = "bgmKey";
const char* const SE_KEY = "seKey";
}  // namespace

AudioManager* AudioManager::getInstance() {
    static AudioManager* instance = new AudioManager();
    return instance;
}

AudioManager::AudioManager() : settings_(UserDefault::getInstance()), audio_(AudioEngine::getInstance()) {
    log("AudioManager constractor");
}

void AudioManager::reset() {
    currentMusic_.clear();
    currentLoop_ = false;
}

int AudioManager::getBgm() const { return settings_->getIntegerForKey(BGM_KEY, 1); }

int AudioManager::getSe() const { return settings_->getIntegerForKey(SE_KEY, 1); }

void AudioManager::setBgm(int value) {
    settings_->setIntegerForKey(BGM_KEY, value);
    settings_->flush();
    if (getBgm() == 1) {
        if (!currentMusic_.empty()) audio_->playBackgroundMusic(currentMusic_, true);
    } else {
        stopBgm();
    }
    clickSe();
}

void AudioManager::setSe(int value) {
    settings_->setIntegerForKey(SE_KEY, value);
    settings_->flush();
    clickSe();
}

void AudioManager::playBgm(std::string file, bool loop) {
    if (file == currentMusic_) return;
    currentMusic_ = std::move(file);
    currentLoop_ = loop;
    if (getBgm() == 1) audio_->playBackgroundMusic(currentMusic_, currentLoop_);
}

void AudioManager::stopBgm() {
    if (getBgm() == 0) audio_->stopBackgroundMusic();
}

void AudioManager::pauseBgm() {
    if (getBgm() == 1) audio_->pauseBackgroundMusic();
}

void AudioManager::resumeBgm() {
    if (getBgm() == 1) audio_->resumeBackgroundMusic();
}

void AudioManager::playSe(std::string file) {
    if (getSe() == 1) audio_->playEffect(file, false);
}

void AudioManager::clickSe() { playSe(CLICK_SE); }
