#include "bench/GameSession.h"

#include "engine/core/Log.h"
#include "game/progress/AudioManager.h"
#include "game/progress/DataManager.h"
#include "game/session/StageManager.h"

using namespace engine;

GameSession::GameSession(Size frameSize, GameApp::FirstScene firstScene, uint32_t seed, bool window)
    : driver_({.frameSize = frameSize, .assetDirs = {TSUMEKOMI_ASSET_DIR "/"}, .seed = seed, .window = window}),
      app_(std::move(firstScene)) {
    // Lines are kept for failure(); echoing a whole round's debug lines would bury the results.
    Log::getInstance().setEchoToStderr(false);
    // The game reads its saves once per process: a second session must not play on from the first.
    StageManager::getInstance()->reset();
    DataManager::getInstance()->reset();
    AudioManager::getInstance()->reset();
    launched_ = driver_.getBackend() && driver_.startApplication(app_);
}

std::string GameSession::failure() {
    const auto& lines = driver_.log().lines();
    return "the game did not start" + (lines.empty() ? std::string() : ": " + lines.back());
}
