#pragma once

namespace engine {
class Label;
class Node;
}  // namespace engine
class RoundContext;

// The window of a paused round: its goals, the sound switches, and the ways out.
class PauseWindow {
public:
    // The window opens on `layer`, the round's own, and asks `round` what it shows.
    PauseWindow(engine::Node& layer, RoundContext& round);

    void open();

private:
    engine::Node* buildMainWindow(engine::Node& modal);
    void buildConditionsWindow(engine::Node& modal, const engine::Node& mainWindow);
    void buildExitMenu(engine::Node& modal);

    engine::Node& layer_;
    RoundContext& round_;
};
