#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// The one touch (mouse or finger), in design points.
class Touch {
public:
    // A finger hides what it touches; a mouse pointer does not.
    enum class Kind { Mouse, Finger };

    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }

    Kind getKind() const { return kind_; }

    void begin(Vec2 at, Kind kind) {
        start_ = previous_ = location_ = at;
        kind_ = kind;
    }
    void moveTo(Vec2 at) { previous_ = location_; location_ = at; }

private:
    Vec2 start_, previous_, location_;
    Kind kind_ = Kind::Mouse;
};

}  // namespace engine
