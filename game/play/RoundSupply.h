#pragma once

#include <vector>

#include "game/data/PassengerKind.h"
#include "game/play/RoundRandom.h"

// The draw of each new passenger: every usable kind has the same chance; with the rare item a
// 3 % roll may replace it, at most RARE_LIMIT times a round; a scripted queue comes first.
class RoundSupply {
public:
    static constexpr int RARE_NUMBER = 100;
    static constexpr int RARE_LIMIT = 5;

    RoundSupply(std::vector<PassengerKind> kinds, RoundRandom random, std::vector<int> scripted, bool rare);

    PassengerKind draw(bool logRareRoll);
    const std::vector<PassengerKind>& kinds() const { return kinds_; }
    int rareCount() const { return rareCount_; }
    static PassengerKind rarePassenger();

private:
    std::vector<PassengerKind> kinds_;
    RoundRandom random_;
    std::vector<int> scripted_;
    size_t scriptedTaken_ = 0;
    bool rare_;
    int rareCount_ = 0;
};
