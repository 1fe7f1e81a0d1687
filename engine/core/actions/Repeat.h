#pragma once

#include "engine/core/actions/CompositeAction.h"

namespace engine {

// Runs an action `times` times in a row; each round starts with the time the last one
// left over.
class Repeat : public CompositeAction {
public:
    static Repeat* create(Action* action, unsigned times);
    Repeat() = default;
    bool init(Action* action, unsigned times);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

protected:
    struct Forever {};
    explicit Repeat(Forever) : forever_(true) {}

private:
    Action* inner() const { return actions_.front(); }
    bool lastRound() const { return !forever_ && rounds_ + 1 >= times_; }

    unsigned times_ = 0;
    unsigned rounds_ = 0;  // rounds finished
    bool forever_ = false;
};

}  // namespace engine
