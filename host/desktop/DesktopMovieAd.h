#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

// A rewarded movie as the phone's ad network would behave, on the engine's clock: one
// is ready LOAD_SECONDS after the start (and again after each one played); playing it
// covers the screen with a countdown and then credits the reward. Each change of
// readiness and the reward reach the game through NativeLauncher's entries, from
// scheduler callbacks, so always on the main thread.
class DesktopMovieAd {
public:
    static constexpr float LOAD_SECONDS = 3;
    static constexpr int COUNTDOWN_SECONDS = 3;
    // Above every window of the game.
    static constexpr int OVERLAY_Z = 10000;

    DesktopMovieAd();
    ~DesktopMovieAd();
    DesktopMovieAd(const DesktopMovieAd&) = delete;
    DesktopMovieAd& operator=(const DesktopMovieAd&) = delete;

    bool isReady() const { return ready_; }
    // False when no movie is ready.
    bool play();

private:
    void load();
    void setReady(bool ready);
    void showOverlay();
    void tick();
    void finish();

    bool ready_ = false;
    int secondsLeft_ = 0;
    engine::RefPtr<engine::Node> overlay_;
    engine::RefPtr<engine::Label> countdown_;
};
