/*
 * Simulates a rewarded movie as a cycle on the engine's scheduler: load() waits and sets the ready
 * flag, play() clears it and counts down, and finish() credits the reward and loads again. As the
 * flag drops at the start of play(), a second call during the countdown is refused. The
 * constructor already schedules, so the director must exist by then.
 */
#include "host/desktop/DesktopMovieAd.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "game/platform/NativeLauncher.h"
#include "game/ui/GameFont.h"
#include "game/ui/ModalLayer.h"

namespace {
const char* const LOAD_KEY = "MovieLoad";
const char* const COUNTDOWN_KEY = "MovieCountdown";
}  // namespace

DesktopMovieAd::DesktopMovieAd() { load(); }

DesktopMovieAd::~DesktopMovieAd() {
    // The scheduled lambdas capture this, so they must be removed before the object goes; with no
    // director left there is no scheduler to clear.
    if (engine::Director* director = engine::Director::peekInstance())
        director->getScheduler()->unscheduleAll(this);
    if (overlay_) overlay_->removeFromParent();
}

bool DesktopMovieAd::play() {
    if (!ready_) return false;
    setReady(false);
    secondsLeft_ = COUNTDOWN_SECONDS;
    showOverlay();
    engine::Director::getInstance()->getScheduler()->schedule(
        this, COUNTDOWN_KEY, [this](float) { tick(); }, 1, COUNTDOWN_SECONDS, 1, false);
    return true;
}

void DesktopMovieAd::load() {
    engine::Director::getInstance()->getScheduler()->schedule(
        this, LOAD_KEY, [this](float) { setReady(true); }, 0, 1, LOAD_SECONDS, false);
}

void DesktopMovieAd::setReady(bool ready) {
    ready_ = ready;
    // Called when readiness is lost as well as gained, and after the flag is set, so a query made
    // from within the call sees the new value.
    NativeLauncher::enableHeaderMovieAdBtn();
}

// A dimmed layer that swallows touches, so nothing behind the "movie" can be pressed.
void DesktopMovieAd::showOverlay() {
    const engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    // With no scene there is nothing to cover, but the countdown and reward still run; hence the
    // null checks in tick() and finish().
    if (!scene) return;
    ModalLayer* overlay = ModalLayer::create();
    overlay->setOpacity(200);
    engine::Label* countdown = engine::Label::createWithTTF(std::to_string(secondsLeft_), GAME_FONT, 160);
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    countdown->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    overlay->addChild(countdown);
    scene->addChild(overlay, OVERLAY_Z);
    overlay_ = overlay;
    countdown_ = countdown;
}

void DesktopMovieAd::tick() {
    // The overlay opens on 3; the first two ticks show 2 and 1, and the third reaches 0 and
    // finishes.
    if (--secondsLeft_ > 0) {
        if (countdown_) countdown_->setString(std::to_string(secondsLeft_));
        return;
    }
    finish();
}

void DesktopMovieAd::finish() {
    // The overlay comes down before the reward is credited, so it covers nothing the game shows in
    // response.
    if (overlay_) overlay_->removeFromParent();
    overlay_ = nullptr;
    countdown_ = nullptr;
    NativeLauncher::completeMovieReward();
    load();
}
