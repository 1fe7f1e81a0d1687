#pragma once

#include <functional>

#include <string>

#include "engine/core/Layer.h"
#include "game/platform/MovieListener.h"

namespace engine {
class Label;
class MenuItemSprite;
class Sprite;
}  // namespace engine

// The menus' status bar: the coin count, the back button and the rewarded-movie button.
// The stage select and the area select keep it at tag 28; each says what its back button does
// there. While on the stage it hears the movie notices itself.
class HeaderStatusLayer : public engine::Layer, public MovieListener {
public:
    enum Tag {
        TAG_PREV_MENU = 29,
        TAG_COIN_BG = 30,
        TAG_COIN_NUM = 31,
        TAG_MOVIE_MENU = 32,
        TAG_MOVIE_TEXT = 33
    };

    // `back` runs after the button's click, with the items of the play context dropped.
    static HeaderStatusLayer* create(std::function<void()> back);
    bool init(std::function<void()> back);
    const char* getClassName() const override { return "HeaderStatusLayer"; }
    void onEnter() override;
    void onExit() override;

    void showCoin();
    void createPrevBtn();
    void createMovieBtn();
    // Shows n coins.
    void updateCoin(int n);
    // Offers or withdraws the rewarded-movie button.
    void enableMovieBtn(bool enable);
    // The purse as the shop sees it: what will be left once the items chosen are paid.
    void showPurse();
    float getPlateHeight() const;

    void onMovieReadyChanged(bool ready) override { enableMovieBtn(ready); }
    void onMovieRewarded(int coins) override { showCoins(coins); }

    // What the back key does here: the back button, unless it is disabled.
    void pressBack();

private:
    // The width the count may take on the plate, clear of its coin and the movie button.
    static constexpr float COUNT_ROOM = 116;

    // n coins, or 「残り」 what is left of them after the items chosen.
    void showCoins(int n);
    void showCount(const std::string& words);
    void onBack();
    void onMovie();

    engine::Sprite* coinPlate_ = nullptr;
    engine::Label* coinCount_ = nullptr;
    engine::MenuItemSprite* backButton_ = nullptr;
    engine::MenuItemSprite* movieButton_ = nullptr;
    engine::Sprite* movieCaption_ = nullptr;
    std::function<void()> back_;
};
