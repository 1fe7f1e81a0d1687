#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

// A short-lived text of the round: it rises over 1 s, optionally fading, then goes.
struct FloatingText {
    std::string text;
    int fontSize = 24;
    engine::Color4B color;
    engine::Color4B outline;
    int outlineWidth = 0;
    float rise = 0;
    bool fade = false;

    engine::Label* showAt(engine::Node* parent, const engine::Vec2& position, int tag) const;

    // Points won or lost with a passenger: yellow in an `outline`, rising from its centre
    // on `round` and fading.
    static void showPoints(engine::Node& round, const engine::Node& passenger, const std::string& points,
                           const engine::Color4B& outline, int tag);
};
