#pragma once

// The round's time: the seconds left count down frame by frame, and the round shows them
// (and reacts) only when a whole second has passed.
struct RoundClock {
    static constexpr int HURRY_AT = 15;
    static constexpr float ITEM_SECONDS = 30;

    struct Tick {
        float left = 0;             // the seconds left after the frame
        bool secondPassed = false;  // a whole second went by: show `shown`
        int shown = 0;              // whole seconds left
        bool hurry = false;         // the hurry-up sign is due
        bool timeUp = false;
    };

    // The round's length: the station's limit, plus the time item's seconds.
    static float fullTime(int timeLimit, bool addTime) {
        return static_cast<float>(timeLimit) + (addTime ? ITEM_SECONDS : 0.0f);
    }
    // One frame of `dt` seconds on a clock with `left` seconds (above 0) to go.
    static Tick advance(float left, float dt);
};
