#pragma once

#include "engine/core/Action.h"

namespace engine {

// Turns its target by `degrees` (clockwise positive) from its angle at the start.
class RotateBy : public Action {
public:
    static RotateBy* create(float duration, float degrees);
    RotateBy() = default;
    bool init(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // About the vertical axis the turn shows as a horizontal squeeze.
    enum class Axis { Z, Y };
    // `absolute`: the value is the end angle itself.
    RotateBy(bool absolute, Axis axis) : absolute_(absolute), axis_(axis) {}

private:
    float angleOf(const Node& node) const;

    float value_ = 0;
    float start_ = 0, end_ = 0;
    bool absolute_ = false;
    Axis axis_ = Axis::Z;
};

}  // namespace engine
