#pragma once

#include "engine/core/Layer.h"
#include "game/session/BackKeyHandler.h"

class AudioManager;
class DataManager;

// The title: a train at the platform whose doors open on the logo; then the buttons
// (start, settings, three shares) and the passengers, who keep moving.
class TitleScene : public engine::Layer, public BackKeyHandler {
public:
    enum Tag {
        TAG_BG = 4,
        TAG_PUZZLE = 5,
        TAG_DOOR_L = 6,
        TAG_DOOR_R = 7,
        TAG_CEILING_VARIANT = 8,
        TAG_CEILING = 9,
        TAG_PLATFORM = 10,
        TAG_SHADOW = 11,
        TAG_STAND = 12,
        TAG_BOARD = 14,
        TAG_LOGO = 16,
        TAG_MENU = 17,
        TAG_NOTICE = 18,
        TAG_SETTING_WINDOW = 67,
        TAG_POPUP = 68
    };
    static constexpr float DOOR_DELAY_SECONDS = 0.7f;
    // The board ad's scale, smaller only for a picture too large for its place.
    static constexpr float BOARD_AD_SCALE = 0.6313f;
    static constexpr const char* SHARE_FAILED = "共有できませんでした";

    static engine::Scene* createScene();
    static TitleScene* create();
    bool init() override;
    const char* getClassName() const override { return "TitleScene"; }

    void showBg();
    void openDoor(float dt);
    void showBtn();
    void showCharacter();
    void moveChara(float dt);
    void showHouseAd();
    void showHouseAdPopup();
    void showSettingWindow();

    // Esc closes the open window first, as its own button would; with none it leaves the game.
    void onBackKey() override;

private:
    engine::Node* place(const std::string& file, int tag, engine::Vec2 anchor, engine::Vec2 at);
    // The button menu at full opacity.
    engine::Node* addButtons();
    void start();
    // A share that could not open says so on screen.
    void answerShare(bool opened);

    // The part of the design area on screen, taken once in init.
    engine::Rect visible_;
    DataManager* dataManager_ = nullptr;
    AudioManager* audioManager_ = nullptr;
};
