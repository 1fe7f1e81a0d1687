/*
 * Starts all its actions together and gives each the same frame time. An action that ends early is
 * stopped on its own and skipped in later steps, while the rest run on. The spawn finishes in the
 * step that leaves none running.
 */
#include "engine/core/actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(std::initializer_list<Action*> actions) { return create(std::vector<Action*>(actions)); }

Spawn* Spawn::create(const std::vector<Action*>& actions) { return createRef<Spawn>(actions); }

bool Spawn::init(const std::vector<Action*>& actions) {
    adopt(actions, "Spawn");
    float duration = 0;
    // The actions overlap, so the longest sets the duration; an empty list gives 0.
    for (const Action* action : actions_) duration = std::max(duration, action->getDuration());
    setDuration(duration);
    return true;
}

void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    for (Action* action : actions_) action->startWithTarget(target);
}

void Spawn::step(float dt) {
    elapsed_ += dt;
    // The spawn ends with the last of its actions: the least time left over.
    float left = dt;
    // Stays false for an empty list, which therefore finishes in its first step with all of dt
    // left.
    bool running = false;
    for (Action* action : actions_) {
        if (action->isDone()) continue;
        action->step(dt);
        // An action can stop the whole spawn from inside its step; the actions after it must then
        // not be stepped.
        if (stopped()) return;
        if (action->isDone()) {
            // With 0.2 s and 0.5 s actions and a first step of 0.6 s, 0.4 and 0.1 are left over,
            // so the spawn passes on 0.1.
            left = std::min(left, action->getLeftover());
            action->stop();
        } else {
            running = true;
        }
    }
    if (!running) finish(left);
}

bool Spawn::isDone() const {
    if (Action::isDone()) return true;
    // all_of is true for an empty list, so without the size check an empty spawn would count as
    // done before its first step.
    return !actions_.empty() &&
           std::all_of(actions_.begin(), actions_.end(), [](const Action* a) { return a->isDone(); });
}

}  // namespace engine
