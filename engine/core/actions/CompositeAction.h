#pragma once

#include <vector>

#include "engine/core/Action.h"

namespace engine {

// An action that steps child actions it owns. Stopping it stops the children that run.
class CompositeAction : public Action {
public:
    ~CompositeAction() override;
    void stop() override;

protected:
    // Null children are left out with a log line naming `owner`.
    void adopt(const std::vector<Action*>& actions, const char* owner);
    // A callback of the step that is running stopped this action (or removed its node).
    bool stopped() const { return target_ == nullptr; }

    std::vector<Action*> actions_;  // retained
};

}  // namespace engine
