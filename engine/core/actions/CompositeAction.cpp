/*
 * Keeps one reference to each child from adopt until the destructor, and stops running children
 * before itself.
 */
#include "engine/core/actions/CompositeAction.h"

#include "engine/core/Log.h"

namespace engine {

CompositeAction::~CompositeAction() {
    for (Action* action : actions_) action->release();
}

void CompositeAction::stop() {
    for (Action* action : actions_) {
        // A child without a target is not running, so it is passed over.
        if (action->getTarget()) action->stop();
    }
    Action::stop();
}

void CompositeAction::adopt(const std::vector<Action*>& actions, const char* owner) {
    for (Action* action : actions) {
        if (!action) {
            log("%s: a null action was left out", owner);
            continue;
        }
        action->retain();
        actions_.push_back(action);
    }
}

}  // namespace engine
