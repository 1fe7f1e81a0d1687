/*
 * Reduces the data behind a round to one 64-bit number by feeding it, field by field, into a
 * running hash. The order of the fields is part of the result: moving, adding or dropping one
 * changes the fingerprint of unchanged data. The setup's seed is not mixed in.
 */
#include "game/play/RoundFingerprint.h"

#include <set>

#include "game/data/StageDataReader.h"

namespace {

// FNV-1a over the numbers in order, each as its eight bytes.
class Hash {
public:
    Hash& operator<<(int64_t value) {
        for (int i = 0; i < 8; ++i) {
            // Lowest byte first, by shifting rather than reading memory, so the result does not
            // depend on the machine's byte order.
            value_ ^= static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
            value_ *= 0x100000001b3ull;
        }
        return *this;
    }
    // The length goes in first to mark where a list ends: without it {1}, {2, 3} and {1, 2}, {3}
    // would feed the same numbers.
    template <class List>
    Hash& list(const List& values) {
        *this << static_cast<int64_t>(values.size());
        for (const auto& v : values) *this << v;
        return *this;
    }
    Hash& conditions(const std::vector<Condition>& records) {
        *this << static_cast<int64_t>(records.size());
        for (const Condition& r : records) *this << r.type << r.target;
        return *this;
    }
    uint64_t value() const { return value_; }

private:
    uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::optional<uint64_t> RoundFingerprint::of(const RoundSetup& setup, const ComboTable& combos,
                                             std::string& error) {
    if (!combos.error().empty()) {
        error = combos.error();
        return std::nullopt;
    }
    const auto entry =
        StageDataReader::readEntry(setup.stageFile, setup.station, !setup.fixedTimeLimit, error);
    if (!entry) return std::nullopt;
    // Merges the sets into sorted, unique numbers, so a passenger in several sets is read once.
    std::set<int> members;
    for (const std::vector<int>& set : setup.blockSets) members.insert(set.begin(), set.end());
    const auto kinds =
        StageDataReader::readUsable({members.begin(), members.end()}, entry->width, entry->height, error);
    if (!kinds) return std::nullopt;

    Hash hash;
    // Hashes the limit in force, whether fixed by the setup or read from the entry.
    hash << entry->width << entry->height << setup.fixedTimeLimit.value_or(entry->timeLimit);
    hash.list(entry->blockTable).conditions(entry->clearConditions).conditions(entry->achievements);
    hash << static_cast<int64_t>(kinds->size());
    for (const PassengerKind& kind : *kinds) {
        hash << kind.number << kind.width << kind.height;
        hash.list(kind.blockXs).list(kind.blockYs);
    }
    hash << static_cast<int64_t>(combos.entries().size());
    for (const Combo& combo : combos.entries()) hash << combo.blockA << combo.blockB << combo.score;
    hash << static_cast<int64_t>(setup.blockSets.size());
    // The sets are hashed again in their own order, since the block table picks them by index and
    // the merged list above has lost that grouping.
    for (const std::vector<int>& set : setup.blockSets) hash.list(set);
    return hash.value();
}
