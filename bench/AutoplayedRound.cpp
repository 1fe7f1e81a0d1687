/*
 * Plays a launched round by stepping the session's driver one frame at a time, testing the
 * caller's condition before each step.
 */
#include "bench/AutoplayedRound.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "game/round/GameScene.h"

using namespace engine;

AutoplayedRound::AutoplayedRound(Size frameSize, uint32_t seed, bool window)
    : session_(frameSize, GameSession::firstStationRound, seed, window),
      player_([this](const std::string&) { finished_ = true; }) {}

GameScene* AutoplayedRound::round() const {
    Scene* scene = Director::getInstance()->getRunningScene();
    return scene ? dynamic_cast<GameScene*>(scene->getTopLayer()) : nullptr;
}

bool AutoplayedRound::playUntil(const std::function<bool()>& done, float seconds) {
    // The cast drops a part frame: 0.05 s at 1/30 s a frame gives 1.
    const int frames = static_cast<int>(seconds / Director::getInstance()->getAnimationInterval());
    for (int frame = 0; frame < frames; ++frame) {
        if (done()) return true;
        session_.getDriver().advanceFrames(1);
    }
    // Catches a condition met by the last frame, or when no frame fits.
    return done();
}
