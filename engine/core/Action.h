#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

// An action changes its target over a duration. Progress is elapsed / duration clamped
// to 1; a zero duration completes at its first step. An action reports done from the
// moment its last step begins, so a callback run by that step already sees it done.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target);
    // Also called when the action is removed early; a stopped action has no target.
    virtual void stop();
    virtual bool isDone() const { return done_; }
    // Advance by dt seconds of game time.
    virtual void step(float dt);
    // Apply progress t in [0, 1]; actions that step children instead leave it alone.
    virtual void update(float t) { (void)t; }
    // Seconds of the finishing step that went past the end: a sequence or repeat hands
    // them to what comes next, so chains of steps do not drift.
    float getLeftover() const { return leftover_; }

    float getDuration() const { return duration_; }
    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    // Frame times are sums of floats: an end missed by this much counts as reached.
    static constexpr float TIME_EPSILON = 1e-5f;

    explicit Action(float duration = 0) : duration_(duration) {}
    void setDuration(float duration) { duration_ = duration; }
    float progress() const;
    void finish(float leftover);

    Node* target_ = nullptr;
    float duration_;
    float elapsed_ = 0;

private:
    float leftover_ = 0;
    bool done_ = false;
    int tag_ = INVALID_TAG;
};

}  // namespace engine
