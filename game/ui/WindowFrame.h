#pragma once

#include "engine/nodes/Scale9Sprite.h"

// The frame of every window: "window_waku.png" cut with a 60-point border.
struct WindowFrame {
    static engine::Scale9Sprite* create(float width, float height);
};
