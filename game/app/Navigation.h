#pragma once

#include "game/session/SceneRouter.h"

// The game's router: builds the scene behind each destination and replaces the running
// one with it.
class Navigation : public SceneRouter {
public:
    // Makes the one instance the router of the process.
    static void install();
    void show(Destination destination) override;

private:
    static void showRound();
    // The line's station select. Until it exists: the round of the first open, uncleared
    // station of the line, else the current one, so play goes on from round to round.
    static void showStageSelect();
};
