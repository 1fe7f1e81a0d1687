/*
 * Draws a round's passengers one by one from a list it keeps shuffling, with the scripted numbers
 * ahead of the rare roll.
 */
#include "game/play/RoundSupply.h"

#include "engine/core/Log.h"

// The random stream is a copy, so draws here do not move the caller's on.
RoundSupply::RoundSupply(std::vector<PassengerKind> kinds, RoundRandom random, std::vector<int> scripted,
                         bool rare)
    : kinds_(std::move(kinds)), random_(random), scripted_(std::move(scripted)), rare_(rare) {}

PassengerKind RoundSupply::rarePassenger() {
    PassengerKind rare{RARE_NUMBER, 7, 6, {}, {}, "p00_w7_h6.png"};
    // Fills the whole 7 by 6 block row by row: 42 cells, worth 4200 by RoundPassenger::points.
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 7; ++x) {
            rare.blockXs.push_back(x);
            rare.blockYs.push_back(y);
        }
    }
    return rare;
}

// The list is shuffled on every draw, scripted or not, so a script leaves the stream as it was.
PassengerKind RoundSupply::draw(bool logRareRoll) {
    random_.shuffle(kinds_);
    // A number that no usable kind has is used up and skipped, and the next one is tried.
    while (scriptedTaken_ < scripted_.size()) {
        const int number = scripted_[scriptedTaken_++];
        for (const PassengerKind& kind : kinds_) {
            if (kind.number == number) return kind;
        }
    }
    // The list must not be empty from here on.
    if (!rare_) return kinds_.front();
    const int roll = random_.percent();
    if (logRareRoll) engine::debugLog("rare block par : %d", roll);
    // Rolls 1 to 3 win while the count is 0 to 4, so the fifth rare passenger is the last; the
    // rolls themselves go on.
    if (roll <= 3 && rareCount_ <= RARE_LIMIT - 1) {
        ++rareCount_;
        return rarePassenger();
    }
    return kinds_.front();
}
