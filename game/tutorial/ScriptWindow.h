#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

// The tutorial's explanation window: a framed text centred on the screen with an OK button
// under it, built on the blocker that keeps the screen beneath from being touched.
class ScriptWindow {
public:
    static constexpr float WIDTH = 505;
    static constexpr const char* NAME = "ScriptWindow";
    static constexpr const char* OK_MENU_NAME = "ScriptOkMenu";
    static constexpr const char* OK_NAME = "ScriptOk";

    // OK plays the click sound, then `onOk`. A window whose OK would cover `keepClear` (in
    // the blocker's space) stands above it instead, so what the text speaks of stays in sight.
    static void open(engine::Node& blocker, const std::string& text, float height,
                     std::function<void()> onOk, const engine::Rect& keepClear = {});
};
