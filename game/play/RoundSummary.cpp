/*
 * Writes a round's result as one line, which a record stores and the replay compares as text, so a
 * change of format makes recordings with the old one fail.
 */
#include "game/play/RoundSummary.h"

#include <cstdio>

#include "game/play/Round.h"

std::string RoundSummary::line(const Round& round) {
    std::string stars;
    // Star 0 comes first: the first and third star give "101".
    for (int i = 0; i < 3; ++i) stars += round.hasStar(i) ? '1' : '0';
    char text[256];
    std::snprintf(
        text, sizeof text, "round line=%d stage=%d score=%d cars=%d full=%d combos=%d cleared=%d stars=%s",
        round.setup().line, round.setup().station, round.score(), static_cast<int>(round.tallies().size()),
        round.fullCars(), static_cast<int>(round.combos().size()), round.isClear() ? 1 : 0, stars.c_str());
    return text;
}
