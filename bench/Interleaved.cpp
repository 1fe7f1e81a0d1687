/*
 * Runs two pieces of work once each per benchmark iteration, swapping which goes first, and
 * reports the median of each. Samples are stored after the clock is read, so growing the vectors
 * is not timed.
 */
#include "bench/Interleaved.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double nanosecondsOf(const TimedWork& work) {
    const auto start = Clock::now();
    work.run();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// Takes a copy because nth_element reorders it. For an even count this is the upper middle value:
// of 4 samples, the third smallest. No samples give 0.
double median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

}  // namespace

void timeInterleaved(benchmark::State& state, const TimedWork& first, const TimedWork& second) {
    std::vector<double> firstTimes, secondTimes;
    bool firstLeads = true;
    for (auto _ : state) {
        // Swapping the lead each time keeps warm caches from always favouring one side.
        if (firstLeads) {
            firstTimes.push_back(nanosecondsOf(first));
            secondTimes.push_back(nanosecondsOf(second));
        } else {
            secondTimes.push_back(nanosecondsOf(second));
            firstTimes.push_back(nanosecondsOf(first));
        }
        firstLeads = !firstLeads;
    }
    state.counters[first.name] = median(std::move(firstTimes));
    state.counters[second.name] = median(std::move(secondTimes));
}
