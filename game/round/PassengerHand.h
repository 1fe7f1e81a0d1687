#pragma once

#include <optional>

#include "game/round/CarGrid.h"

#include "engine/core/Touch.h"
#include "game/play/RoundMove.h"
#include "game/round/PassengerListener.h"

class HandTable;
class LandingPreview;
class Platform;
class Round;

// The player's hand on the passengers: a touch picks one up, drags it over its landing
// preview and lets it go into the car, onto the pool, into the police box or back where it
// was. With tap-only play nothing is held down: a tap holds a passenger, a tap on a cell
// shows where it would land and a second one there drops it, a tap on the pool turns it, on
// the police box throws it, anywhere else puts it back. Every move goes through the table's
// apply.
class PassengerHand : public PassengerListener {
public:
    // A finger lifts the passenger this far above itself (its lowest edge there), so the
    // cells it lines up stay in sight; a mouse pointer keeps it centred.
    static constexpr float FINGER_LIFT = 110;
    // Said while the car changes: on its doors, and by a passenger let go meanwhile.
    static constexpr const char* WAIT_FOR_CAR = "次の車両を待ってね";

    // `tapOnly` plays by taps alone.
    // `round` is the layer the passengers stand on; `table` takes the moves.
    PassengerHand(engine::Node& round, HandTable& table, const CarGrid& grid, LandingPreview& preview, const Platform& platform,
                  bool tapOnly);

    bool onPickedUp(BlockObj& block, const engine::Vec2& location, engine::Touch::Kind kind) override;
    void onDragged(BlockObj& block, const engine::Vec2& location) override;
    void onDropped(BlockObj& block) override;
    void onCancelled(BlockObj& block) override;
    void onWobbled(BlockObj& block) override;

private:
    const Round& round() const;
    // Applies the move unless the round refuses it; a drop clicks as it lands.
    bool take(const RoundMove& move);
    // Lets the held passenger go where it is drawn; the move taken, nullopt for none.
    std::optional<RoundMove::Kind> letGo(BlockObj& block);
    void listenForTaps();
    void tapWhileHolding(const engine::Vec2& point);
    // The drop a release here would make; nullopt (and why, for the log) when it would not land.
    std::optional<RoundMove> dropMove(const BlockObj& block, const char** why = nullptr) const;
    void showPreview(const BlockObj& block);
    float raiseFor(engine::Touch::Kind kind) const;
    void refuseWhileCarAway(BlockObj& block);
    void sayCarAway(BlockObj& block);

    engine::Node& scene_;
    HandTable& table_;
    const CarGrid& grid_;
    LandingPreview& preview_;
    const Platform& platform_;
    const bool tapOnly_;
    std::optional<CellIndex> aimed_;  // the cell a first tap chose; a second tap there drops
};
