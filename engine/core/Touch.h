#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// The one touch (mouse or finger), in design points.
class Touch {
public:
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }

    void begin(Vec2 at) { start_ = previous_ = location_ = at; }
    void moveTo(Vec2 at) { previous_ = location_; location_ = at; }

private:
    Vec2 start_, previous_, location_;
};

}  // namespace engine
