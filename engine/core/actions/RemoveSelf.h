#pragma once

#include "engine/core/Action.h"

namespace engine {

// Removes its target from its parent at once; with `cleanup` its actions, timers and
// listeners stop too.
class RemoveSelf : public Action {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    void update(float t) override;

private:
    bool cleanup_ = true;
};

}  // namespace engine
