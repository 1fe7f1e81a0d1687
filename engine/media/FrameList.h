#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

namespace engine {

// The frame list of one atlas, as written by tools/atlas-pack and read by the
// SpriteFrameCache: {"texture": name, "frames": {frame name: {"x", "y", "w", "h"}}}.
// Rectangles are in texels, origin at the top left of the texture.
struct FrameList {
    struct Frame {
        std::string name;
        Rect rect;
    };
    std::string texture;
    std::vector<Frame> frames;

    // Nothing, with the reason in `error`, when the value is no valid frame list.
    static std::optional<FrameList> fromValue(const Value& root, std::string* error = nullptr);
    Value toValue() const;
};

}  // namespace engine
