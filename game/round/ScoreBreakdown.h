#pragma once

struct RoundResult;
namespace engine {
class Node;
}

// What a replayed round came to, in a band over the platform, the final board left in
// sight above it: the score, the cars and the full ones, the combos, the stars and the clear.
struct ScoreBreakdown {
    static constexpr const char* NAME = "ScoreBreakdown";
    static void show(engine::Node& parent, const RoundResult& result, float bottom);
};
