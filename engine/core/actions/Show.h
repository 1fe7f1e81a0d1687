#pragma once

#include "engine/core/Action.h"

namespace engine {

// Makes its target visible at once.
class Show : public Action {
public:
    static Show* create();
    bool init() { return true; }
    void update(float t) override;
};

}  // namespace engine
