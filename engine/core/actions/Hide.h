#pragma once

#include "engine/core/Action.h"

namespace engine {

// Makes its target invisible at once.
class Hide : public Action {
public:
    static Hide* create();
    bool init() { return true; }
    void update(float t) override;
};

}  // namespace engine
