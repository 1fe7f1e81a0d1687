/*
 * Plays music and effects through the engine after asking the stored switches, and remembers the
 * requested piece apart from whether it sounds. Because playBgm records the name even with music
 * off, setBgm can start that piece when the switch is turned on.
 */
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

AudioManager::AudioManager() { debugLog("AudioManager constractor"); }

// Looked up on each use: tests may replace the store and the engine.
UserDefault* AudioManager::settings() const { return UserDefault::getInstance(); }

AudioEngine* AudioManager::audio() const { return AudioEngine::getInstance(); }

void AudioManager::reset() {
    currentMusic_.clear();
    currentLoop_ = false;
}

int AudioManager::getBgm() const { return settings()->getIntegerForKey(BGM_KEY, 1); }

int AudioManager::getSe() const { return settings()->getIntegerForKey(SE_KEY, 1); }

// The value is stored first because playBgm, stopBgm and the test below read it back from the
// settings. The closing click obeys the effects switch, not this one.
void AudioManager::setBgm(int value) {
    settings()->setIntegerForKey(BGM_KEY, value);
    settings()->flush();
    if (getBgm() == 1) {
        if (!currentMusic_.empty()) audio()->playBackgroundMusic(currentMusic_, true);
    } else {
        stopBgm();
    }
    clickSe();
}

void AudioManager::setSe(int value) {
    settings()->setIntegerForKey(SE_KEY, value);
    settings()->flush();
    clickSe();
}

// Asking for the current piece again returns early, so the music is not restarted.
void AudioManager::playBgm(std::string file, bool loop) {
    if (file == currentMusic_) return;
    currentMusic_ = std::move(file);
    currentLoop_ = loop;
    if (getBgm() == 1) audio()->playBackgroundMusic(currentMusic_, currentLoop_);
}

// Acts only once the switch is stored as 0; with music on the call does nothing. The remembered
// piece stays for a later setBgm(1).
void AudioManager::stopBgm() {
    if (getBgm() == 0) audio()->stopBackgroundMusic();
}

void AudioManager::pauseBgm() {
    if (getBgm() == 1) audio()->pauseBackgroundMusic();
}

void AudioManager::resumeBgm() {
    if (getBgm() == 1) audio()->resumeBackgroundMusic();
}

void AudioManager::playSe(std::string file) {
    if (getSe() == 1) audio()->playEffect(file, false);
}

void AudioManager::clickSe() { playSe(CLICK_SE); }
