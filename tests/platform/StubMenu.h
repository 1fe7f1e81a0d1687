#pragma once

#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "game/platform/CoinDisplay.h"
#include "game/platform/ItemCost.h"

// Stand-ins for the menus: a layer with a name and an item cost, and a status bar that
// remembers what it was told to show.
class StubStatusBar : public engine::Layer, public CoinDisplay {
public:
    static StubStatusBar* create() { return engine::createRef<StubStatusBar>(); }
    void updateCoin(int n) override { coins.push_back(std::to_string(n)); }
    void updateCoinsLeft(int n) override { coins.push_back("left " + std::to_string(n)); }
    void enableMovieBtn(bool enable) override { movieButton.push_back(enable); }

    std::vector<std::string> coins;
    std::vector<bool> movieButton;
};

class StubMenuLayer : public engine::Layer, public ItemCost {
public:
    static StubMenuLayer* create(const char* name, int cost, bool withStatusBar = true) {
        StubMenuLayer* layer = engine::createRef<StubMenuLayer>();
        layer->setName(name);
        layer->cost = cost;
        if (withStatusBar) {
            layer->statusBar = StubStatusBar::create();
            layer->addChild(layer->statusBar, CoinDisplay::TAG, CoinDisplay::TAG);
        }
        return layer;
    }
    int getCost() const override { return cost; }

    int cost = 0;
    StubStatusBar* statusBar = nullptr;  // a child
};
