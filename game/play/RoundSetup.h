#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a round decides otherwise than the stations of the four lines (the training rounds).
struct RoundPolicy {
    bool showsAds = true;
    // Whether time-up writes the clear, stars and best score to the save.
    bool recordsResult = true;
    // Whether the station played becomes the line's current one in the save.
    bool remembersStation = true;
    bool canRetry = true;
    // Whether the pause window's map return answers.
    bool canLeaveRound = true;
    // Whether the result shares the station and score, or the game's own text.
    bool sharesStation = true;
    // Whether the rare item's passenger can be drawn at all.
    bool drawsRare = true;
};

// The one-round items bought in the stage window.
struct RoundItems {
    bool time = false;
    bool score = false;
    bool rare = false;
    bool operator==(const RoundItems&) const = default;
};

// Everything that decides a round before its first move: the station, the items, the
// seed of its random stream, and what a training round fixes.
struct RoundSetup {
    int line = 0;
    int station = 0;
    std::string stageFile;
    RoundItems items;
    // A round time that replaces the stage file's, which is then not read.
    std::optional<int> fixedTimeLimit;
    RoundPolicy policy;
    uint32_t seed = 0;
    // Passenger numbers served before any drawn one, in this order.
    std::vector<int> scriptedKinds;
    // The block sets a station's "block_table" indexes.
    std::vector<std::vector<int>> blockSets;
};
