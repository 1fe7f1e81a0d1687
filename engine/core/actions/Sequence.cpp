/*
 * Runs actions one at a time, with current_ as the index of the running one. A step passes its
 * time down the list until an action is still running or the list ends. Each action is started
 * only when the one before it has ended, so it reads the target's state as that one left it.
 */
#include "engine/core/actions/Sequence.h"

namespace engine {

Sequence* Sequence::create(std::initializer_list<Action*> actions) {
    return create(std::vector<Action*>(actions));
}

Sequence* Sequence::create(const std::vector<Action*>& actions) { return createRef<Sequence>(actions); }

bool Sequence::init(const std::vector<Action*>& actions) {
    adopt(actions, "Sequence");
    float duration = 0;
    for (const Action* action : actions_) duration += action->getDuration();
    setDuration(duration);
    return true;
}

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    current_ = 0;
    if (!actions_.empty()) actions_.front()->startWithTarget(target);
}

void Sequence::step(float dt) {
    elapsed_ += dt;
    float left = dt;
    // With actions of 0.3 s and 0.5 s, a first step of 0.4 s ends the first and gives the second
    // 0.1 s. An empty list skips the loop and finishes with all of dt left.
    while (current_ < actions_.size()) {
        Action* action = actions_[current_];
        action->step(left);
        // The action may have stopped this sequence from inside its step, so nothing more is run
        // or started then.
        if (stopped() || !action->isDone()) return;
        left = action->getLeftover();
        action->stop();
        if (++current_ < actions_.size()) actions_[current_]->startWithTarget(target_);
    }
    finish(left);
}

bool Sequence::isDone() const {
    if (Action::isDone()) return true;
    // Adding 1 to the index, rather than taking 1 from the size, keeps an empty list from wrapping
    // around. Once current_ has passed the end this is false and the base check above has to
    // answer.
    return current_ + 1 == actions_.size() && actions_[current_]->isDone();
}

}  // namespace engine
