#pragma once

#include "engine/core/Action.h"

namespace engine {

// Sets at once whether its target's picture is mirrored top to bottom.
class FlipY : public Action {
public:
    static FlipY* create(bool flipped);
    bool init(bool flipped);
    void update(float t) override;

private:
    bool flipped_ = false;
};

}  // namespace engine
