/*
 * Draws long runs of passengers and looks only at the numbers of their kinds. A supply is built
 * from the catalogue, a seed, an optional scripted queue and the rare item; the same seed must
 * give the same run, and the queue or the item may change it only in the ways tested.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/play/RoundSupply.h"
#include "tests/play/BoardRound.h"

namespace {

// The supply is taken by value, so the draws advance this copy and not the caller's.
std::vector<int> draws(RoundSupply supply, int count) {
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(supply.draw(false).number);
    return numbers;
}

RoundSupply supply(uint32_t seed, std::vector<int> scripted = {}, bool rare = false) {
    return RoundSupply(BoardRound::catalogue(), RoundRandom(seed), std::move(scripted), rare);
}

}  // namespace

TEST(RoundSupply, TheSeedAloneDecidesTheDrawsAndEveryKindComes) {
    const std::vector<int> first = draws(supply(7), 200);
    EXPECT_EQ(draws(supply(7), 200), first);
    EXPECT_NE(draws(supply(8), 200), first);
    const std::set<int> seen(first.begin(), first.end());
    // The kinds that come without the rare item. The rare kind is missing from the set, so drawing
    // it would fail here too.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 8}));
}

// The queue of a scripted round comes first and leaves the stream where it would have been.
TEST(RoundSupply, AScriptedQueueComesFirstAndLeavesTheStreamAsItWas) {
    const std::vector<int> free = draws(supply(5), 12);
    const struct {
        std::vector<int> scripted;
        std::vector<int> first;
    } cases[] = {
        {{8, 8, 1}, {8, 8, 1}}, {{4, 77, 2}, {4, 2}},  // a number the list lacks is passed over
    };
    for (const auto& c : cases) {
        // A scripted draw uses up the stream like a free one: after 8, 8, 1 the fourth draw equals
        // the fourth free draw. The unknown 77 uses up nothing, so after 4 and 2 the run goes on
        // at the third.
        const std::vector<int> got = draws(supply(5, c.scripted), 12);
        const size_t n = c.first.size();
        EXPECT_EQ(std::vector<int>(got.begin(), got.begin() + static_cast<long>(n)), c.first);
        EXPECT_EQ(std::vector<int>(got.begin() + static_cast<long>(n), got.end()),
                  std::vector<int>(free.begin() + static_cast<long>(n), free.end()));
    }
}

TEST(RoundSupply, TheRareItemServesTheWholeCarPassengerAtMostFiveTimes) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        RoundSupply withItem = supply(seed, {}, true);
        int rare = 0;
        for (int i = 0; i < 2000; ++i) {
            const PassengerKind kind = withItem.draw(false);
            if (kind.number != RoundSupply::RARE_NUMBER) continue;
            ++rare;
            // 42 cells in the outline and 42 blocks in it: the shape has no gaps.
            EXPECT_EQ(kind.width * kind.height, 42);
            EXPECT_EQ(kind.blockXs.size(), 42u);
        }
        // Over 2000 draws the limit must be reached exactly, not merely kept. The same seeds
        // without the item must not bring the rare kind at all.
        EXPECT_EQ(rare, RoundSupply::RARE_LIMIT) << "seed " << seed;
        EXPECT_EQ(withItem.rareCount(), RoundSupply::RARE_LIMIT);
        for (int number : draws(supply(seed), 2000)) EXPECT_NE(number, RoundSupply::RARE_NUMBER);
    }
}
