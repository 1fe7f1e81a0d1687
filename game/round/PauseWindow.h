#pragma once

#include <functional>

#include "game/round/RoundResult.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

// The window of a paused round: its goals, the sound switches, and the ways out.
class PauseWindow {
public:
    struct Callbacks {
        std::function<void()> paused;  // the window is open and the round stands still
        std::function<void()> resume;
    };

    // The window opens on `layer`, the round's own, which it pauses.
    PauseWindow(engine::Node& layer, Callbacks callbacks);

    // Shows the round's goals and what it allows.
    void open(const RoundResult& round);

private:
    engine::Node* buildMainWindow(engine::Node& modal, bool showsAds);
    void buildConditionsWindow(engine::Node& modal, const engine::Node& mainWindow, const RoundResult& round);
    void buildExitMenu(engine::Node& modal, const RoundPolicy& policy);

    engine::Node& layer_;
    Callbacks callbacks_;
};
