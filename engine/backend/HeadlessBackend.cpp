#include "engine/backend/HeadlessBackend.h"

#include <cstdlib>

#include "engine/core/Director.h"

namespace engine {

HeadlessBackend::HeadlessBackend(Size frameSize) : Backend(frameSize) {
    // Left to itself SDL would look for a display and pull in EGL.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Director::getInstance()->setRenderer(nullptr);
}

void HeadlessBackend::runFrame(float dt) { Director::getInstance()->mainLoop(dt); }

}  // namespace engine
