#pragma once

#include "engine/core/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

// Moves its target by `delta` from where it stands at the start. Moves stack: another
// action moving the same node at the same time adds its own displacement.
class MoveBy : public Action {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy() = default;
    bool init(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // `absolute`: the value is the end position itself.
    explicit MoveBy(bool absolute) : absolute_(absolute) {}
    // Displacement on top of the straight path at progress t (a jump's hops).
    virtual Vec2 offsetAt(float t) const;

private:
    Vec2 value_;
    Vec2 start_, end_;
    Vec2 drift_;     // what other movers added meanwhile
    Vec2 previous_;  // where this action last put the target
    bool absolute_ = false;
};

}  // namespace engine
