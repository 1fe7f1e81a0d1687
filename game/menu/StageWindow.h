#pragma once

#include <string>

#include "game/ui/ModalLayer.h"

class LineMapLayer;
class StageManager;
namespace engine {
class Sprite;
class Touch;
}  // namespace engine

// The last stop before a round: everything about the station and the three-item shop.
// Ticked items reserve their price in the line layer's cost; play pays and starts the round.
class StageWindow : public ModalLayer {
public:
    static constexpr int TAG_TICK = 10001;
    static constexpr const char* BACKGROUND_NAME = "Background";

    struct Item {
        const char* name;
        const char* picture;
        int price;
        const char* caption;
        void (StageManager::*setFlag)(bool);
    };
    static const Item ITEMS[3];

    // Builds the window for the current station, only while the layer is on a screen.
    static void open(LineMapLayer& layer);
    bool init(LineMapLayer& layer);
    const char* getClassName() const override { return "StageWindow"; }

    void cancel();
    void play();
    // What a tap on item j does: ticks or unticks it, or opens a coin-shortage window.
    void toggleItem(int item);

private:
    void addStationTexts();
    void addConditions();
    void addStars();
    void addShop();
    void addItem(int item);
    void addButtons();
    void addRule(float y);
    bool isOnItem(int item, const engine::Touch& touch) const;
    void showCoinsLeft();
    // The round could not be built: nothing is paid and the player stays on the map.
    void refuseRound();

    LineMapLayer* layer_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* items_[3] = {};
};
