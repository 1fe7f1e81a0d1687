/*
 * Plays whole rounds on the shipped data inside the test process, records them, and replays the
 * recordings through the same rules. The fixture's player leaves the finished round in `live` and
 * returns its record, which goes through the text form and back before the replay is compared with
 * `live` field by field. Other tests change one thing in a good record and expect a verdict with
 * the matching reason. The data search path has to be set before the combo table is read, which
 * the order of the fixture's members sees to.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/FileUtils.h"
#include "game/data/BlockSets.h"
#include "game/play/RoundBuilder.h"
#include "game/play/RoundRecordText.h"
#include "game/play/RoundRecorder.h"
#include "game/play/RoundReplay.h"
#include "game/play/RoundSummary.h"

namespace {

// A refused move is answered by that one event and nothing else, so a longer list means the move
// was taken.
bool refused(const RoundEvents& events) {
    return events.size() == 1 && events[0].kind == RoundEvent::Kind::Refused;
}

// The built game's data files, searched while it lives.
struct ShippedData {
    ShippedData() { engine::FileUtils::getInstance()->setSearchPaths({TSUMEKOMI_BINARY_DIR "/assets/"}); }
    // Clears the search paths again, so that tests run later in the same process do not find the
    // shipped files through them.
    ~ShippedData() { engine::FileUtils::getInstance()->setSearchPaths({}); }
};

// Rounds of the shipped stations, played to their end by a plain player while recorded.
class RoundReplayTest : public ::testing::Test {
protected:
    // Goes through the replay's own setupOf, so the played round and the replayed one get their
    // setup from the same code. The remaining fields of the record are left at zero or empty,
    // since nothing has been played yet.
    RoundSetup setup(int line, int station, RoundItems items, uint32_t seed) const {
        return replay.setupOf({0, line, station, items, 0, seed, {}, ""});
    }

    // One move every 20 steps: the waiting passenger into the first place it fits (now and
    // then mirrored first, or lifted and put back), else the car away, else thrown.
    RoundRecord playRecorded(const RoundSetup& s) {
        std::string error;
        std::optional<Round> round = RoundBuilder::build(s, combos, nullptr, error);
        EXPECT_TRUE(round) << error;
        if (!round) return {};
        RoundRecorder recorder(combos);
        // A move is noted after the round has taken it, so refused attempts stay out of the
        // recording. A replay that met one would stop there.
        const auto take = [&](RoundMove move) {
            if (!refused(round->apply(move))) recorder.noteMove(*round, move);
        };
        round->begin();
        take({RoundMove::Kind::Start});
        for (int turn = 0; !round->isTimeUp(); ++turn) {
            for (int i = 0; i < 20; ++i) round->advance(Round::STEP);
            // A locked board takes no lift, for instance while cars change, so the turn passes and
            // the clock runs on.
            if (round->isLocked()) continue;
            const int id = round->waiting();
            take({RoundMove::Kind::Lift, id});
            // On turns 3, 10, 17 and so on. Mirroring lets go of the passenger, so the turn ends
            // at the check of the hand below and the passenger is lifted again on a later turn.
            if (turn % 7 == 3) take({RoundMove::Kind::Mirror, id});
            if (turn % 7 == 5) take({RoundMove::Kind::PutBack, id});
            // Leaves the turn when the hand does not hold this passenger: it was mirrored, put
            // back, or the lift was refused.
            if (round->held() != id) continue;
            const auto places = round->car().placements(round->passenger(id).shape());
            if (!places.empty()) {
                take({RoundMove::Kind::Drop, id, places[0].column, places[0].row});
            } else {
                // The passenger goes back before the car is sent or the passenger is thrown. An
                // empty car is not sent on, as there is nothing in it to make room for; the
                // passenger is thrown away instead.
                take({RoundMove::Kind::PutBack, id});
                take(round->car().takenCount() > 0 ? RoundMove{RoundMove::Kind::SendCar}
                                                   : RoundMove{RoundMove::Kind::Throw, id});
            }
        }
        const auto record = recorder.finished(*round, error);
        EXPECT_TRUE(record) << error;
        // Moved out last, because the recorder still reads the round when it builds the finished
        // record.
        live.emplace(std::move(*round));
        return record.value_or(RoundRecord{});
    }

    // Members are built in the order they are declared: the search path first, then the table read
    // through it, then the replay that takes the table. Moving `data` down would let the table be
    // read before its file can be found.
    const ShippedData data;
    const ComboTable combos = ComboTable::read(ComboTable::FILE);
    const RoundReplay replay{combos, BlockSets::LINES};
    std::optional<Round> live;
};

}  // namespace

TEST_F(RoundReplayTest, ARecordedRoundReplaysToTheSameStateAndRoundLine) {
    const struct {
        int line, station;
        RoundItems items;
        uint32_t seed;
    } cases[] = {
        {0, 0, {}, 1}, {1, 5, {.time = true}, 2}, {2, 12, {.score = true, .rare = true}, 3}, {3, 20, {}, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line) + " station " + std::to_string(c.station));
        const RoundRecord record = playRecorded(setup(c.line, c.station, c.items, c.seed));
        std::string error;
        const auto read = RoundRecordText::read(RoundRecordText::write(record), error);
        ASSERT_TRUE(read) << error;
        // Guards against a round that ended almost at once and would match without proving much.
        EXPECT_GT(read->moves.size(), 20u);
        std::string problem;
        const std::optional<Round> replayed = replay.play(*read, problem);
        ASSERT_TRUE(replayed) << problem;
        EXPECT_EQ(problem, "");
        const ReplayVerdict verdict = replay.check(*read);
        EXPECT_TRUE(verdict.ok) << verdict.reason;
        EXPECT_EQ(RoundSummary::line(*replayed), RoundSummary::line(*live));
        EXPECT_EQ(replayed->steps(), live->steps());
        EXPECT_EQ(replayed->car(), live->car());
        EXPECT_EQ(replayed->passengerCount(), live->passengerCount());
        // Passenger ids run from 0 without gaps, so the two rounds can be compared id by id.
        for (int id = 0; id < live->passengerCount(); ++id) {
            EXPECT_EQ(replayed->passenger(id).kind.number, live->passenger(id).kind.number) << id;
            EXPECT_EQ(replayed->passenger(id).place, live->passenger(id).place) << id;
            EXPECT_EQ(replayed->passenger(id).mirrored, live->passenger(id).mirrored) << id;
        }
        EXPECT_EQ(replayed->thrownCount(), live->thrownCount());
        EXPECT_EQ(replayed->rareCount(), live->rareCount());
    }
}

TEST_F(RoundReplayTest, ARecordingThatDoesNotHoldIsReportedNotPlayedOn) {
    const RoundRecord good = playRecorded(setup(0, 3, {}, 9));
    const ComboTable otherCombos({{1, 2, 500, "other"}});
    // `problem` is the beginning of the expected reason. Moves are counted from 1 there, so the
    // changed moves[1] is reported as move 2. The combo table is held by reference and has to
    // outlive the cases.
    const struct {
        const char* what;
        std::function<void(RoundRecord&)> change;
        const ComboTable& combos;
        std::string problem;
    } cases[] = {
        {"another combo table", [](RoundRecord&) {}, otherCombos, "the recording was made on other data ("},
        {"another fingerprint", [](RoundRecord& r) { r.fingerprint ^= 1; }, combos,
         "the recording was made on other data"},
        {"another time", [](RoundRecord& r) { r.timeLimit += 1; }, combos, "the recording's time is"},
        {"a lift of a passenger not yet drawn", [](RoundRecord& r) { r.moves[1].move.passenger = 50; },
         combos,
         "move 2 (" + std::to_string(good.moves[1].step) + " lift 50): the round refuses it (not held)"},
        {"a move after time-up", [](RoundRecord& r) { r.moves.back().step = 1000000; }, combos,
         "move " + std::to_string(good.moves.size()) + " ("},
        {"no start", [](RoundRecord& r) { r.moves.clear(); }, combos, "the round never opens its board"},
        {"another end", [](RoundRecord& r) { r.summary[r.summary.find("score=") + 6] = '9'; }, combos,
         "the replay ends in \"round line=0 stage=3 "},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that one change does not carry over into the next.
        RoundRecord record = good;
        c.change(record);
        const ReplayVerdict verdict = RoundReplay(c.combos, BlockSets::LINES).check(record);
        EXPECT_FALSE(verdict.ok) << c.what;
        EXPECT_EQ(verdict.reason.substr(0, c.problem.size()), c.problem) << c.what << ": " << verdict.reason;
    }
}
