/*
 * Declares an action that steps a group of actions side by side and takes its duration from the
 * longest, built from a list, a vector or separate pointers.
 */
#pragma once

#include <concepts>
#include <initializer_list>
#include <vector>

#include "engine/core/actions/CompositeAction.h"

namespace engine {

// Runs its actions together; it lasts as long as the longest.
class Spawn : public CompositeAction {
public:
    static Spawn* create(std::initializer_list<Action*> actions);
    static Spawn* create(const std::vector<Action*>& actions);
    // Lets callers pass actions of different classes without braces; the constraint keeps out
    // arguments that are not pointers to Action types.
    template <class... More>
    requires(std::convertible_to<More*, Action*>&&...) static Spawn* create(Action* first, More*... more) {
        return create({first, more...});
    }
    bool init(const std::vector<Action*>& actions);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
};

}  // namespace engine
