#pragma once

#include "game/session/SceneRouter.h"

// The game's router: builds the scene behind each destination and replaces the running
// one with it.
class Navigation : public SceneRouter {
public:
    // Makes the one instance the router of the process.
    static void install();
    bool show(Destination destination) override;

private:
    static bool showRound();
    static bool showStageSelect();
};
