#pragma once

#include "game/play/RoundMove.h"

class Round;

// What a scripted round (the training) decides while it teaches: which moves it takes now
// and whether the car may be sent. A round without a script takes every legal move.
class RoundScript {
public:
    virtual ~RoundScript() = default;
    virtual bool accepts(const RoundMove& move, const Round& round) const = 0;
    virtual bool allowsNextCar() const = 0;
};
