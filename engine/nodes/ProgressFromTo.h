#pragma once

#include "engine/core/Action.h"

namespace engine {

class ProgressTimer;

// Moves a ProgressTimer's percentage from one value to another; on any other target it
// does nothing.
class ProgressFromTo : public Action {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool init(float duration, float fromPercentage, float toPercentage);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ProgressTimer* timer_ = nullptr;
    float from_ = 0, to_ = 0;
};

}  // namespace engine
