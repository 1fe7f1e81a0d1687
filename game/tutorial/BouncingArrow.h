#pragma once

#include "engine/nodes/Sprite.h"

// The tutorial's pointer: an arrow standing on the spot it points at, hopping for ever.
class BouncingArrow {
public:
    static constexpr const char* NAME = "Arrow";
    static engine::Sprite* create();
};
