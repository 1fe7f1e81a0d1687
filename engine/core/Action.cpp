#include "engine/core/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    elapsed_ = 0;
    started_ = true;
}

void Action::stop() { target_ = nullptr; }

bool Action::isDone() const { return started_ && elapsed_ >= duration_; }

void Action::step(float dt) {
    elapsed_ += dt;
    update(progress());
}

float Action::progress() const {
    if (duration_ <= 0) return 1;
    return std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
}

}  // namespace engine
