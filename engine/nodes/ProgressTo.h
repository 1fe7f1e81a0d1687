#pragma once

#include "engine/nodes/ProgressFromTo.h"

namespace engine {

// Moves a ProgressTimer's percentage from where it stands at the start to `percentage`.
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float percentage);
    bool init(float duration, float percentage) { return ProgressFromTo::init(duration, 0, percentage); }

    void startWithTarget(Node* target) override;
};

}  // namespace engine
