/*
 * Hands each request for a screen to the one installed router and passes its answer back to the
 * caller unchanged.
 */
#include "game/session/SceneRouter.h"

#include "engine/core/Log.h"

namespace {
SceneRouter* installed = nullptr;
}

void SceneRouter::install(SceneRouter* router) { installed = router; }

bool SceneRouter::go(Destination destination) {
    if (!installed) {
        engine::log("no scene router: destination %d ignored", static_cast<int>(destination));
        return false;
    }
    return installed->show(destination);
}
