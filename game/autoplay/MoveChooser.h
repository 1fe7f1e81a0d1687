#pragma once

#include <memory>

#include "game/autoplay/PlayerMove.h"

class Round;

// Who an autoplay player is: the careful planner, or a person at a person's pace.
enum class PlayerKind { Planner, Human };

// How an autoplay player decides, one round long: the move for what the screen shows, and
// how long it waits before the next one.
class MoveChooser {
public:
    static std::unique_ptr<MoveChooser> make(PlayerKind kind, const Round& round);

    virtual ~MoveChooser() = default;
    // Called only while the round takes moves and a passenger waits.
    virtual PlayerMove choose(const Round& round) = 0;
    // Seconds of game time from this move to the next.
    virtual float pause() = 0;
};
