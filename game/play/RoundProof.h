#pragma once

#include <string>

class RoundReplay;

// A station's proof that its stars can be won: a shipped recording of a round that wins all
// three (tools/proofs makes them).
struct RoundProof {
    // The proof's name in the asset folder: "data/proofs/yamanote-3.txt" for line 0 station 3
    // ("" for no line of the four).
    static std::string fileOf(int line, int station);
    // "" when the recording at `path` is the station's, plays back on the game's data and wins
    // all three stars; else what does not hold.
    static std::string problemOf(const std::string& path, int line, int station, const RoundReplay& replay);
};
