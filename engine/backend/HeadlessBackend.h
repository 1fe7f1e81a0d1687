#pragma once

#include "engine/backend/Backend.h"

namespace engine {

// No display, no sound card: frames are stepped on a virtual clock as fast as the
// machine allows, and drawn (offscreen) only when a screenshot is wanted.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(Size frameSize);

protected:
    void runFrame(float dt) override;
};

}  // namespace engine
