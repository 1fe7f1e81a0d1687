#pragma once

// The car's trip away and back, in the round's steps: the doors close, the car slides out
// and is tallied as it goes, an empty one slides in, its doors open. Each stage starts on
// the step after the one before ends, as the door and car animations do.
class CarChange {
public:
    enum class Stage { None, DoorsClosing, SlidingOut, SlidingIn, DoorsOpening };
    static constexpr float DOOR_SECONDS = 0.7f;
    static constexpr float SLIDE_SECONDS = 0.3f;

    void start() { begin(Stage::DoorsClosing); }
    bool away() const { return stage_ != Stage::None; }
    // Advances one step; returns the stage that ended in it (None while one goes on).
    Stage advance(float dt);

private:
    void begin(Stage stage);
    float duration() const;

    Stage stage_ = Stage::None;
    float elapsed_ = 0;
};
