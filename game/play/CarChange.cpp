/*
 * Runs the car's trip as a timed chain: start enters the first stage, advance adds time, and a
 * stage that ends begins the next until None. One call ends at most one stage, and time beyond its
 * length is dropped.
 */
#include "game/play/CarChange.h"

namespace {
// An animation ends on the step that brings it within this of its length.
constexpr float TIME_EPSILON = 1e-5f;
}  // namespace

void CarChange::begin(Stage stage) {
    stage_ = stage;
    elapsed_ = 0;
}

float CarChange::duration() const {
    return stage_ == Stage::SlidingOut || stage_ == Stage::SlidingIn ? SLIDE_SECONDS : DOOR_SECONDS;
}

CarChange::Stage CarChange::advance(float dt) {
    if (stage_ == Stage::None) return Stage::None;
    elapsed_ += dt;
    // Added float steps can land just short of the length; without the tolerance such a stage
    // would last one step more.
    if (elapsed_ < duration() - TIME_EPSILON) return Stage::None;
    // Kept because begin overwrites stage_.
    const Stage ended = stage_;
    switch (ended) {
        case Stage::DoorsClosing:
            begin(Stage::SlidingOut);
            break;
        case Stage::SlidingOut:
            begin(Stage::SlidingIn);
            break;
        case Stage::SlidingIn:
            begin(Stage::DoorsOpening);
            break;
        case Stage::DoorsOpening:
        case Stage::None:
            begin(Stage::None);
            break;
    }
    return ended;
}
