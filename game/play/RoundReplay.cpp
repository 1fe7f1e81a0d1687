/*
 * Plays a record again from its header and reports the first thing that does not hold. The data's
 * fingerprint and the time limit are compared before the first move, then each move is applied
 * once the clock stands at its step, and at time-up the summary lines are compared. A failure on
 * the way gives no round, while a differing end gives both the round and a problem.
 */
#include "game/play/RoundReplay.h"

#include <cinttypes>
#include <cstdio>

#include "game/data/StageDataReader.h"
#include "game/play/RoundBuilder.h"
#include "game/play/RoundFingerprint.h"
#include "game/play/RoundMoveText.h"
#include "game/play/RoundRecordText.h"
#include "game/play/RoundSummary.h"

namespace {
std::string hex(uint64_t value) {
    // Sixteen digits and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}
}  // namespace

RoundReplay::RoundReplay(const ComboTable& combos, std::vector<std::vector<int>> blockSets)
    : combos_(combos), blockSets_(std::move(blockSets)) {}

// The fixed time and the scripted passengers stay unset, as RoundRecorder refuses rounds that have
// them.
RoundSetup RoundReplay::setupOf(const RoundRecord& record) const {
    RoundSetup setup;
    setup.line = record.line;
    setup.station = record.station;
    setup.stageFile = StageDataReader::getStageFileName(record.line);
    setup.items = record.items;
    setup.seed = record.seed;
    setup.blockSets = blockSets_;
    return setup;
}

bool RoundReplay::runUntil(Round& round, int step) {
    while (round.steps() < step && round.isOpen() && !round.isTimeUp()) round.advance(Round::STEP);
    // The loop also ends when the round is not open or its time is up, so the step count decides.
    // A step already reached runs nothing, as for the second of two moves on one step.
    return round.steps() >= step;
}

std::optional<Round> RoundReplay::play(const RoundRecord& record, std::string& problem) const {
    const RoundSetup setup = setupOf(record);
    const auto fingerprint = RoundFingerprint::of(setup, combos_, problem);
    if (!fingerprint) return std::nullopt;
    // Compared before the round is built, so other data is named as the cause instead of some
    // later move that no longer fits.
    if (*fingerprint != record.fingerprint) {
        problem = "the recording was made on other data (" + hex(record.fingerprint) + ", the game's is " +
                  hex(*fingerprint) + ")";
        return std::nullopt;
    }
    std::optional<Round> round = RoundBuilder::build(setup, combos_, nullptr, problem);
    if (!round) return std::nullopt;
    if (round->stage().timeLimit != record.timeLimit) {
        problem = "the recording's time is " + std::to_string(record.timeLimit) + " s, the station's " +
                  std::to_string(round->stage().timeLimit) + " s";
        return std::nullopt;
    }
    round->begin();
    for (size_t i = 0; i < record.moves.size(); ++i) {
        const RoundRecord::Move& m = record.moves[i];
        const std::string where = RoundRecordText::nameOf(i, m);
        if (!runUntil(*round, m.step)) {
            problem = where + ": the round's clock stops at step " + std::to_string(round->steps());
            return std::nullopt;
        }
        const RoundEvents events = round->apply(m.move);
        // A refusal is a lone Refused event; any other answer lets the replay go on.
        if (events.size() == 1 && events.front().kind == RoundEvent::Kind::Refused) {
            problem = where + ": the round refuses it (" + RoundMoveText::reason(events.front().reason) + ")";
            return std::nullopt;
        }
    }
    // The clock stands still until the board opens: a record without its start never ends.
    runUntil(*round, INT32_MAX);
    if (!round->isTimeUp()) {
        problem = "the round never opens its board, so its time never runs out";
        return std::nullopt;
    }
    // The round did reach its end, so it is still returned and only the problem tells of the
    // difference.
    if (const std::string line = RoundSummary::line(*round); line != record.summary) {
        problem = "the replay ends in \"" + line + "\", the recording in \"" + record.summary + "\"";
    }
    return round;
}

ReplayVerdict RoundReplay::check(const RoundRecord& record) const {
    std::string problem;
    // The returned round cannot decide the verdict, since a differing end returns one too; the
    // problem does, and it starts empty here.
    play(record, problem);
    return {problem.empty(), problem};
}
