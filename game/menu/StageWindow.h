#pragma once

#include <array>
#include <functional>
#include <string>

#include "game/data/StageEntry.h"
#include "game/platform/MovieListener.h"
#include "game/ui/ModalLayer.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

// The last stop before a round: everything about the station and the three-item shop.
// It shows what it is given and tells what the player did; it keeps only its ticks.
class StageWindow : public ModalLayer, public MovieListener {
public:
    static constexpr int TAG_TICK = 10001;
    static constexpr const char* BACKGROUND_NAME = "Background";
    static constexpr int ITEM_COUNT = 3;

    struct Item {
        const char* name;
        const char* picture;
        int price;
        const char* caption;
    };
    static const Item ITEMS[ITEM_COUNT];

    // What the window shows of one station, the player's record and purse, and what it allows.
    struct Content {
        std::string lineName;
        StageEntry station;
        std::array<bool, 3> stars{};
        int bestScore = 0;
        int coins = 0;
        std::array<int, ITEM_COUNT> prices{ITEMS[0].price, ITEMS[1].price, ITEMS[2].price};
        // Whether item j takes a touch at all (a declined touch makes no sound).
        std::array<bool, ITEM_COUNT> itemTakesTouch{true, true, true};
        // A tick that stays cannot be taken back.
        bool ticksStay = false;
        // A window that cannot be cancelled shows its cancel button grey and disabled.
        bool canCancel = true;
        // The height of the bar over the screen the window hangs under.
        float barHeight = 0;
        // The items ticked as it opens: the window back from a replay as it was left.
        std::array<bool, ITEM_COUNT> ticked{};
        // Whether it offers replays at all, whether the station ships its proof (a round that
        // wins all three stars), whether the player has a best round of it.
        bool showsReplays = false;
        bool proven = false;
        bool hasBest = false;
    };

    struct Choice {
        std::array<bool, ITEM_COUNT> ticked{};
        int cost = 0;  // the ticked items' price
    };

    // What the player did; an empty one does nothing.
    struct Callbacks {
        std::function<void(const Choice&)> choiceChanged;
        std::function<void()> coinsShort;  // an item the coins left cannot pay for was tapped
        std::function<void()> play;
        std::function<void()> cancelled;  // after the window left its parent
        std::function<void()> playProof;
        std::function<void()> playBest;
        std::function<void()> exportBest;
    };

    static StageWindow* create(Content content, Callbacks callbacks);
    bool init(Content content, Callbacks callbacks);
    const char* getClassName() const override { return "StageWindow"; }
    void onEnter() override;
    void onExit() override;

    // Drops the ticks, leaves and tells it.
    void cancel();

    // A reward may pay for an item that was too dear.
    void onMovieRewarded(int coins) override;
    void onMovieReadyChanged(bool) override {}

private:
    // What a tap on item j does: ticks or unticks it, or tells the coins are short.
    void toggleItem(int item);
    void addStationTexts();
    void addConditions();
    void addStars();
    void addShop();
    void addItem(int item);
    void addButtons();
    // The proven mark by the stars, お手本, ベスト and 書き出し.
    void addReplays();
    void addRule(float y);
    bool isOnItem(int item, const engine::Touch& touch) const;
    bool isTicked(int item) const { return choice_.ticked[item]; }
    // The coins cover the items already ticked plus this one.
    bool canAfford(int item) const { return choice_.cost + content_.prices[item] <= content_.coins; }
    void setTicked(int item, bool on);
    // An item the coins left cannot pay for looks it before the player tries.
    void showAffordable();

    Content content_;
    Callbacks callbacks_;
    Choice choice_;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* items_[ITEM_COUNT] = {};
};
