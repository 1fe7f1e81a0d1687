#pragma once

#include <string>

namespace engine {
class AudioEngine;
class UserDefault;
}  // namespace engine

// All music and effects of the game, behind the player's two sound switches ("bgmKey",
// "seKey" in the settings store, 1 on and 0 off, on when absent).
class AudioManager {
public:
    static constexpr const char* CLICK_SE = "se/decision7.mp3";

    static AudioManager* getInstance();
    // Forget the current piece (tests).
    void reset();

    int getBgm() const;
    int getSe() const;
    void setBgm(int value);
    void setSe(int value);
    void playBgm(std::string file, bool loop);
    void stopBgm();
    void pauseBgm();
    void resumeBgm();
    // The file of the music playing now.
    std::string getNowBgm() const { return currentMusic_; }
    void playSe(std::string file);
    void clickSe();

private:
    AudioManager();
    engine::UserDefault* settings() const;
    engine::AudioEngine* audio() const;

    std::string currentMusic_;
    bool currentLoop_ = false;
};
