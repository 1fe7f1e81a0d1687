/*
 * Plays one inner action round after round, restarting it within the same step as long as time is
 * left. rounds_ and times_ decide which round is the last, unless forever_ lifts the limit. With a
 * 1 s action, 3 rounds and a first step of 2.5 s, two rounds finish and the third gets 0.5 s.
 */
#include "engine/core/actions/Repeat.h"

#include <limits>

#include "engine/core/Log.h"

namespace engine {

Repeat* Repeat::create(Action* action, unsigned times) { return createRef<Repeat>(action, times); }

bool Repeat::init(Action* action, unsigned times) {
    // A forever repeat passes times as 0, so the count is checked only for a limited one.
    if (!action || (!forever_ && times == 0)) {
        log("Repeat: needs an action and at least one round");
        return false;
    }
    adopt({action}, "Repeat");
    times_ = times;
    setDuration(forever_ ? std::numeric_limits<float>::infinity()
                         : action->getDuration() * static_cast<float>(times));
    return true;
}

void Repeat::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    rounds_ = 0;
    inner()->startWithTarget(target);
}

void Repeat::step(float dt) {
    elapsed_ += dt;
    float left = dt;
    for (;;) {
        inner()->step(left);
        // This repeat can be stopped from within the inner step; the inner action must then be
        // neither stopped nor restarted here.
        if (stopped() || !inner()->isDone()) return;
        left = inner()->getLeftover();
        inner()->stop();
        // Asked before the increment, because lastRound counts the running round itself: with 3
        // rounds it would otherwise turn true after the second.
        const bool last = lastRound();
        ++rounds_;
        if (last) return finish(left);
        inner()->startWithTarget(target_);
        // A round that takes no time would spin for ever: one round a frame then.
        if (forever_ && inner()->getDuration() <= TIME_EPSILON) return;
    }
}

bool Repeat::isDone() const { return Action::isDone() || (lastRound() && inner()->isDone()); }

}  // namespace engine
