#pragma once

#include "engine/core/Action.h"

namespace engine {

// Multiplies its target's scale at the start by the given factors.
class ScaleBy : public Action {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    ScaleBy() = default;
    bool init(float duration, float x, float y);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // `absolute`: the values are the end scale itself.
    explicit ScaleBy(bool absolute) : absolute_(absolute) {}

private:
    float valueX_ = 1, valueY_ = 1;
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
    bool absolute_ = false;
};

}  // namespace engine
