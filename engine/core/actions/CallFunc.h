#pragma once

#include <functional>

#include "engine/core/Action.h"

namespace engine {

// Calls `function` once, at once.
class CallFunc : public Action {
public:
    static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function);
    void update(float t) override;

private:
    std::function<void()> function_;
};

}  // namespace engine
