#pragma once

#include "game/session/Destination.h"

// How a screen asks for the next one. game/app installs the one router, the only place
// that builds scenes for destinations.
class SceneRouter {
public:
    virtual ~SceneRouter() = default;
    // Whether the destination's scene could be built and now takes over.
    virtual bool show(Destination destination) = 0;

    static void install(SceneRouter* router);
    // Logs and answers false while no router is installed.
    static bool go(Destination destination);
};
