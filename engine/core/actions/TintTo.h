#pragma once

#include "engine/core/Action.h"
#include "engine/core/Color.h"

namespace engine {

// Tints its target from its colour at the start to `color`.
class TintTo : public Action {
public:
    static TintTo* create(float duration, const Color3B& color);
    TintTo() = default;
    bool init(float duration, const Color3B& color) { return initTint(duration, color.r, color.g, color.b); }

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // `absolute`: the values are the end colour itself, not added to the start.
    explicit TintTo(bool absolute) : absolute_(absolute) {}
    bool initTint(float duration, int r, int g, int b);

private:
    int value_[3] = {255, 255, 255};
    Color3B start_, end_;
    bool absolute_ = true;
};

}  // namespace engine
