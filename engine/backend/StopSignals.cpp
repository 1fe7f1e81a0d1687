/*
 * Signal handlers that store the signal's number in one file-wide flag, which each new object
 * clears and received() reads; the destructor puts the earlier handlers back.
 */
#include "engine/backend/StopSignals.h"

namespace engine {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void noteStop(int signal) { stopSignal = signal; }

void install(int signal, struct sigaction* previous) {
    struct sigaction action {};
    action.sa_handler = noteStop;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, previous);
}

}  // namespace

StopSignals::StopSignals() {
    // Cleared before the handlers go in, so a signal that comes during set-up is kept.
    stopSignal = 0;
    install(SIGINT, &previousInterrupt_);
    install(SIGTERM, &previousTerminate_);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

int StopSignals::received() const { return stopSignal; }

}  // namespace engine
