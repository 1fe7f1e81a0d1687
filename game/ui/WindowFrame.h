#pragma once

#include "engine/nodes/Scale9Sprite.h"

// The frame of every window: "window_waku.png" cut with a 60-point border.
struct WindowFrame {
    // The frame's green line runs this far in from its edges: texts stay inside it.
    static constexpr float INSET = 15;
    static engine::Scale9Sprite* create(float width, float height);
};
