/*
 * Blends each axis's scale between a start and an end fixed when the action starts. Updates
 * overwrite the scale, so changes made by others meanwhile are lost.
 */
#include "engine/core/actions/ScaleBy.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createRef<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float x, float y) {
    setDuration(duration);
    valueX_ = x;
    valueY_ = y;
    return true;
}

void ScaleBy::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    // A factor of 2 on a scale of 0.5 ends at 1, while a relative scaling that starts from 0 stays
    // at 0. The axes are independent, so uneven scales keep their ratio under one common factor.
    endX_ = absolute_ ? valueX_ : startX_ * valueX_;
    endY_ = absolute_ ? valueY_ : startY_ * valueY_;
}

void ScaleBy::update(float t) {
    target_->setScale(std::lerp(startX_, endX_, t), std::lerp(startY_, endY_, t));
}

}  // namespace engine
