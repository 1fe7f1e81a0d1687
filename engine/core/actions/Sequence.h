#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/core/actions/CompositeAction.h"

namespace engine {

// Runs its actions one after the other. When one ends inside a frame the next starts in
// that same frame with the time left over, so a long chain ends on time.
class Sequence : public CompositeAction {
public:
    static Sequence* create(std::initializer_list<Action*> actions);
    static Sequence* create(const std::vector<Action*>& actions);
    template <class... More>
    requires(std::convertible_to<More*, Action*>&&...) static Sequence* create(Action* first, More*... more) {
        return create({first, more...});
    }
    bool init(const std::vector<Action*>& actions);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

private:
    std::size_t current_ = 0;
};

}  // namespace engine
