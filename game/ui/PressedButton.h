#pragma once

#include <string>

#include "engine/nodes/MenuItemSprite.h"

// The game's buttons: the same picture twice, the pressed copy scaled to 0.95 and tinted
// grey (166, 166, 166).
struct PressedButton {
    static engine::MenuItemSprite* create(const std::string& file, engine::MenuItem::Callback callback);
    // A button that is there but cannot be pressed: drawn grey, disabled.
    static void disable(engine::MenuItemSprite& button);
};
