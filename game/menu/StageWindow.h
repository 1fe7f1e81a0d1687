#pragma once

#include <string>

#include "game/menu/LineMapLayer.h"
#include "game/session/Destination.h"
#include "game/ui/ModalLayer.h"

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
        void (*setFlag)(bool on);  // the item's flag in StageManager
    };
    static const Item ITEMS[3];

    // Builds the window for the current station, only while the layer is on a screen.
    static void open(LineMapLayer& layer) { openAs<StageWindow>(layer); }
    template <class Window>
    static Window* openAs(LineMapLayer& layer);
    bool init(LineMapLayer& layer);
    const char* getClassName() const override { return "StageWindow"; }

    void cancel();
    virtual void play();
    // What a tap on item j does: ticks or unticks it, or opens a coin-shortage window.
    virtual void toggleItem(int item);

protected:
    virtual std::string lineName() const;
    virtual int timeLimit() const;
    // Whether item j takes a touch at all (a declined touch makes no sound).
    virtual bool takesTouchOn(int /*item*/) const { return true; }
    // A window that cannot be cancelled shows its cancel button grey and disabled.
    virtual bool canCancel() const { return true; }
    virtual Destination roundDestination() const { return Destination::ROUND; }
    virtual int price(int item) const { return ITEMS[item].price; }

    LineMapLayer& layer() const { return *layer_; }
    bool isOnStageSelect() const;
    bool isTicked(int item) const;
    bool canAfford(int item) const;
    void tick(int item);
    // The status bar's coins and the shop's grey items, after the cost changed.
    void showCoinsLeft();

private:
    void addStationTexts();
    void addConditions();
    void addStars();
    void addShop();
    void addItem(int item);
    void addButtons();
    void addRule(float y);
    bool isOnItem(int item, const engine::Touch& touch) const;
    void untick(int item);
    // The round could not be built: nothing is paid and the player stays on the map.
    void refuseRound();

    LineMapLayer* layer_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* items_[3] = {};
};

template <class Window>
Window* StageWindow::openAs(LineMapLayer& layer) {
    if (!layer.getParent()) return nullptr;
    Window* window = engine::createRef<Window>(layer);
    if (window) layer.addChild(window, LineMapLayer::TAG_STAGE_WINDOW, LineMapLayer::TAG_STAGE_WINDOW);
    return window;
}
