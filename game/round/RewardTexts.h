#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

// The words a reward says on the round as it comes: the full car's banner and its bonus, a
// combo's name and bonus, a star lost. Each stands a moment and goes by itself.
class RewardTexts {
public:
    static constexpr const char* FULL_BANNER = "FullBanner";
    static constexpr const char* FULL_BONUS = "FullBonus";
    static constexpr const char* COMBO_TEXT = "ComboText";
    static constexpr const char* STAR_LOST = "StarLost";

    explicit RewardTexts(engine::Node& round) : round_(round) {}

    // 満員! on the car's doors, centred at `at`, below the cells where the points rise.
    void fullCar(const engine::Vec2& at);
    // The full car's bonus as the tally pays it, beside the full-car counter at `at`.
    void fullCarBonus(const engine::Vec2& at, int points);
    void combo(const engine::Vec2& at, const std::string& name, int points);
    void starLost(const engine::Vec2& at);

private:
    void standClear(engine::Label& label) const;

    engine::Node& round_;
};
