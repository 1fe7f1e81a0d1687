#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "bench/GameSession.h"
#include "game/autoplay/AutoPlayer.h"

class GameScene;

// The game launched straight into the round of line 0, station 0, the autoplay player
// playing it; headless, or in a window on the display.
class AutoplayedRound {
public:
    AutoplayedRound(engine::Size frameSize, uint32_t seed, bool window = false);

    bool isLaunched() const { return session_.isLaunched(); }
    std::string failure() { return session_.failure(); }
    bool isFinished() const { return finished_; }
    GameScene* round() const;
    engine::ScenarioDriver& getDriver() { return session_.getDriver(); }

    // Whole frames until `done` holds; false when `seconds` of game time pass first.
    bool playUntil(const std::function<bool()>& done, float seconds);

private:
    GameSession session_;
    bool finished_ = false;
    AutoPlayer player_;
};
