#pragma once

#include "engine/core/actions/Repeat.h"

namespace engine {

// Runs an action round after round until it is stopped; never done.
class RepeatForever : public Repeat {
public:
    static RepeatForever* create(Action* action);
    RepeatForever() : Repeat(Forever{}) {}
    bool init(Action* action) { return Repeat::init(action, 0); }
};

}  // namespace engine
