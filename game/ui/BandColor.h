#pragma once

#include "engine/core/Color.h"

// The letterbox bands of a phone taller (or wider) than the screens are laid out for: one
// colour for every menu screen, so stepping between them never changes the frame, and one
// for the round.
struct BandColor {
    // The paper the line maps' town is drawn on, the light ground the menus share.
    static constexpr engine::Color3B MENU{251, 247, 238};
    // The dark outline the round is drawn with, which frames it as well lit as dimmed
    // under a window.
    static constexpr engine::Color3B ROUND{59, 49, 80};
};
