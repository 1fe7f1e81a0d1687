#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/play/Round.h"
#include "game/play/ReplayVerdict.h"
#include "game/play/RoundRecord.h"

// Plays a recording through the round's rules alone: the round set up from the record's
// header, each move at its step with the clock run between them, then the clock to
// time-up. A recording made on other data, a move the round refuses or a step it never
// reaches stops the replay with the reason; so does an end that differs from the record's.
class RoundReplay {
public:
    RoundReplay(const ComboTable& combos, std::vector<std::vector<int>> blockSets);

    // The setup the record's header describes.
    RoundSetup setupOf(const RoundRecord& record) const;
    // The replayed round, also when it ended otherwise than recorded; nullopt when it could
    // not be played to its end. `problem` says why ("" when the replay matches the record).
    std::optional<Round> play(const RoundRecord& record, std::string& problem) const;
    // Whether the recording plays back to the end it recorded.
    ReplayVerdict check(const RoundRecord& record) const;

private:
    // Runs the clock until `step`, or until time-up; false when the step is not reached.
    static bool runUntil(Round& round, int step);

    const ComboTable& combos_;
    std::vector<std::vector<int>> blockSets_;
};
