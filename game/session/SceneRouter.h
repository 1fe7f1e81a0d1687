#pragma once

#include "game/session/Destination.h"

// How a screen asks for the next one. game/app installs the one router, the only place
// that builds scenes for destinations.
class SceneRouter {
public:
    virtual ~SceneRouter() = default;
    virtual void show(Destination destination) = 0;

    static void install(SceneRouter* router);
    // Logs and does nothing while no router is installed.
    static void go(Destination destination);
};
