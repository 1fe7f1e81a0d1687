#pragma once

namespace engine {
class Label;
class Node;
}  // namespace engine
class GameScene;

// The window of a paused round: its goals, the sound switches, and the ways out.
class PauseWindow {
public:
    explicit PauseWindow(GameScene& scene);

    void open();

private:
    engine::Node* buildMainWindow(engine::Node& modal);
    void buildConditionsWindow(engine::Node& modal, const engine::Node& mainWindow);
    void buildExitMenu(engine::Node& modal);

    GameScene& scene_;
};
