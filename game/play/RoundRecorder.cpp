/*
 * Collects the moves handed to it from a round's start onwards and completes the record with the
 * summary at time-up.
 */
#include "game/play/RoundRecorder.h"

#include "game/data/StageDataReader.h"
#include "game/play/RoundFingerprint.h"
#include "game/play/RoundSummary.h"

void RoundRecorder::noteMove(const Round& round, const RoundMove& move) {
    if (move.kind == RoundMove::Kind::Start) {
        record_.reset();
        const RoundSetup& setup = round.setup();
        // A record has no place for these, so a replay from its header would set up a different
        // round.
        if (setup.fixedTimeLimit || !setup.scriptedKinds.empty() ||
            setup.stageFile != StageDataReader::getStageFileName(setup.line)) {
            problem_ = "a training round is not recorded";
            return;
        }
        const auto fingerprint = RoundFingerprint::of(setup, combos_, problem_);
        // The record stays empty, so the moves that follow are dropped and finished gives
        // problem_.
        if (!fingerprint) return;
        record_ = RoundRecord{
            *fingerprint, setup.line, setup.station, setup.items, round.stage().timeLimit, setup.seed,
            {},           ""};
    }
    // The start falls through to here and becomes the first move.
    if (record_) record_->moves.push_back({round.steps(), move});
}

std::optional<RoundRecord> RoundRecorder::finished(const Round& round, std::string& problem) const {
    if (!record_) {
        problem = problem_;
        return std::nullopt;
    }
    if (!round.isTimeUp()) {
        problem = "the round's time is not up";
        return std::nullopt;
    }
    // The summary goes into a copy, so finished can be asked again.
    RoundRecord record = *record_;
    record.summary = RoundSummary::line(round);
    return record;
}
