#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

// An action changes its target over a duration. Progress is elapsed / duration clamped
// to 1; a zero duration completes at its first step.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const;
    // Advance by dt seconds of game time.
    virtual void step(float dt);
    // Apply progress t in [0, 1].
    virtual void update(float t) = 0;

    float getDuration() const { return duration_; }
    float getElapsed() const { return elapsed_; }
    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    explicit Action(float duration = 0) : duration_(duration) {}
    void setDuration(float duration) { duration_ = duration; }
    float progress() const;

    Node* target_ = nullptr;
    float duration_;
    float elapsed_ = 0;
    bool started_ = false;

private:
    int tag_ = INVALID_TAG;
};

}  // namespace engine
