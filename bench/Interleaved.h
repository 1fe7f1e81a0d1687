#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

// One way of doing the work being timed, under the counter name it reports.
struct TimedWork {
    std::string name;
    std::function<void()> run;
};

// Times two ways of doing the same work in turns (a b, b a, a b, ...) inside one
// benchmark, so that a shared machine's drift falls on both alike, and reports each one's
// median time per run (ns) as a counter under its name. A goal divides the two counters.
void timeInterleaved(benchmark::State& state, const TimedWork& first, const TimedWork& second);
