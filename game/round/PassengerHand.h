#pragma once

#include <optional>

#include "engine/core/Touch.h"
#include "game/play/RoundMove.h"
#include "game/round/PassengerListener.h"

class CarGrid;
class GameScene;
class LandingPreview;
class Platform;
class Round;

// The player's hand on the passengers: a touch picks one up, drags it over its landing
// preview and lets it go into the car, onto the pool, into the police box or back where it
// was. Every move it makes goes through the scene's apply.
class PassengerHand : public PassengerListener {
public:
    // A finger lifts the passenger this far above itself (its lowest edge there), so the
    // cells it lines up stay in sight; a mouse pointer keeps it centred.
    static constexpr float FINGER_LIFT = 110;

    PassengerHand(GameScene& scene, const CarGrid& grid, LandingPreview& preview, const Platform& platform);

    bool onPickedUp(BlockObj& block, const engine::Vec2& location, engine::Touch::Kind kind) override;
    void onDragged(BlockObj& block, const engine::Vec2& location) override;
    void onDropped(BlockObj& block) override;
    void onCancelled(BlockObj& block) override;
    void onWobbled(BlockObj& block) override;

private:
    const Round& round() const;
    // Applies the move unless the round refuses it; a drop clicks as it lands.
    bool take(const RoundMove& move);
    // The drop a release here would make; nullopt (and why, for the log) when it would not land.
    std::optional<RoundMove> dropMove(const BlockObj& block, const char** why = nullptr) const;
    void showPreview(const BlockObj& block);
    float raiseFor(engine::Touch::Kind kind) const;
    void refuseWhileCarAway(BlockObj& block);

    GameScene& scene_;
    const CarGrid& grid_;
    LandingPreview& preview_;
    const Platform& platform_;
};
