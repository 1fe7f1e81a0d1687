/*
 * Turns a setup into a ready round, giving up at the first piece of data that cannot be used and
 * leaving the reason in `error`. One random stream, seeded from the setup, first picks the block
 * set and is then handed to the supply, so the shuffle must stay ahead of it for a seed to give
 * the same round.
 */
#include "game/play/RoundBuilder.h"

#include "engine/core/Log.h"
#include "game/data/StageDataReader.h"

std::optional<Round> RoundBuilder::build(const RoundSetup& setup, const ComboTable& combos,
                                         const RoundScript* script, std::string& error) {
    if (!combos.error().empty()) {
        error = combos.error();
        return std::nullopt;
    }
    auto entry = StageDataReader::readEntry(setup.stageFile, setup.station, !setup.fixedTimeLimit, error);
    if (!entry) return std::nullopt;
    // A fixed limit in the setup wins over the station's own.
    entry->timeLimit = setup.fixedTimeLimit.value_or(entry->timeLimit);

    RoundRandom random(setup.seed);
    // The draw is the front of the shuffled table, so a set listed twice is twice as likely.
    random.shuffle(entry->blockTable);
    const int set = entry->blockTable.front();
    if (set < 0 || set >= static_cast<int>(setup.blockSets.size())) {
        error = setup.stageFile + ": station " + std::to_string(setup.station) +
                ": key \"block_table\" names block set " + std::to_string(set) + ", which does not exist";
        return std::nullopt;
    }
    auto usable = StageDataReader::readUsable(setup.blockSets[static_cast<size_t>(set)], entry->width,
                                              entry->height, error);
    if (!usable) return std::nullopt;
    for (const PassengerKind& kind : *usable) engine::debugLog("block number : %d", kind.number);
    const bool rare = setup.policy.drawsRare && setup.items.rare;
    RoundSupply supply(std::move(*usable), random, setup.scriptedKinds, rare);
    return Round(setup, std::move(*entry), std::move(supply), combos, script);
}
