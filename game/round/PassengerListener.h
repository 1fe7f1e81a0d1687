#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Touch.h"

class BlockObj;

// What a passenger's sprite tells the round: a touch on it began, moved, ended or was taken
// away, and one wobble of its picture is over. Locations are in the round's space.
class PassengerListener {
public:
    virtual ~PassengerListener() = default;
    // True claims the touch.
    virtual bool onPickedUp(BlockObj& block, const engine::Vec2& location, engine::Touch::Kind kind) = 0;
    virtual void onDragged(BlockObj& block, const engine::Vec2& location) = 0;
    virtual void onDropped(BlockObj& block) = 0;
    virtual void onCancelled(BlockObj& block) = 0;
    virtual void onWobbled(BlockObj& block) = 0;
};
