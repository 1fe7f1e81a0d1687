#pragma once

#include <csignal>

namespace engine {

// Ctrl-C and SIGTERM while it lives become a request to stop, which the frame loop reads
// between frames, so the run ends through its normal quit path. A second signal of the
// same kind kills the process as usual.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked to stop, or 0.
    int received() const;

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace engine
