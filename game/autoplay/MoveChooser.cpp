/*
 * Maps a player kind to its chooser: Human needs just the round's seed, the planner the whole
 * round.
 */
#include "game/autoplay/MoveChooser.h"

#include "game/autoplay/HumanChooser.h"
#include "game/autoplay/PlannerChooser.h"
#include "game/play/Round.h"

std::unique_ptr<MoveChooser> MoveChooser::make(PlayerKind kind, const Round& round) {
    if (kind == PlayerKind::Human) return std::make_unique<HumanChooser>(round.setup().seed);
    return std::make_unique<PlannerChooser>(round);
}
