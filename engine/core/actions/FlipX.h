#pragma once

#include "engine/core/Action.h"

namespace engine {

// Sets at once whether its target's picture is mirrored left to right.
class FlipX : public Action {
public:
    static FlipX* create(bool flipped);
    bool init(bool flipped);
    void update(float t) override;

private:
    bool flipped_ = false;
};

}  // namespace engine
