#pragma once

#include <functional>
#include <string>

namespace engine {
class LayerColor;
class MenuItemSprite;
class Node;
}  // namespace engine
class ModalLayer;

// The replay's controls along the foot of the round: whose round it is, how far it has come,
// x1 / x2 / x4, スキップ and とじる, over a layer that keeps the player's touches off the board.
// They only show and report; the replay decides.
class ReplayControls {
public:
    static constexpr const char* NAME = "ReplayControls";
    static constexpr int SPEEDS[3] = {1, 2, 4};
    static constexpr float BAND_HEIGHT = 90;

    struct Callbacks {
        std::function<void(int speed)> speed;
        std::function<void()> skip;
        std::function<void()> close;
    };

    ReplayControls(engine::Node& round, int z, const std::string& title, Callbacks callbacks);

    // How much of the round has been played, 0 to 1.
    void showProgress(float done);
    void showSpeed(int speed);
    // At the end there is nothing left to skip or speed up.
    void showEnded();
    // The layer the controls stand on, for what the replay shows over the board.
    ModalLayer& layer() const { return *layer_; }

private:
    void addSpeedButtons(engine::Node& menu, float x, float y);

    Callbacks callbacks_;
    ModalLayer* layer_ = nullptr;
    engine::LayerColor* fill_ = nullptr;
    float barWidth_ = 0;
    engine::MenuItemSprite* speeds_[3] = {};
    engine::MenuItemSprite* skip_ = nullptr;
};
