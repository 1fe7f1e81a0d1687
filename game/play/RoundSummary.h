#pragma once

#include <string>

class Round;

// The one line a finished round prints:
// "round line=L stage=S score=N cars=C full=F combos=K cleared=0|1 stars=XYZ".
struct RoundSummary {
    static std::string line(const Round& round);
};
