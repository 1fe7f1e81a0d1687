#pragma once

#include <optional>
#include <string>

#include "game/play/Round.h"
#include "game/play/RoundRecord.h"

// Writes a round down as it is played: the front end hands it every move the round took,
// and takes the record once the time is up. Only the stations of the four lines are
// recorded: a training round's script and fixed passengers are no part of a record.
class RoundRecorder {
public:
    explicit RoundRecorder(const ComboTable& combos) : combos_(combos) {}

    // The round's start begins a new record.
    void noteMove(const Round& round, const RoundMove& move);
    // The record of the round at its time-up; nullopt, with the reason, when there is none.
    std::optional<RoundRecord> finished(const Round& round, std::string& problem) const;

private:
    const ComboTable& combos_;
    std::optional<RoundRecord> record_;
    std::string problem_ = "no round started";
};
