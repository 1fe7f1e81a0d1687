#pragma once

#include <cstdint>

#include "engine/core/Action.h"

namespace engine {

// Fades its target from its opacity at the start to `opacity`.
class FadeTo : public Action {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t start_ = 255, end_ = 255;
};

}  // namespace engine
