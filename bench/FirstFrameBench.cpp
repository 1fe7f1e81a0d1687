// FirstFrameVsBareSdl: how long a player looks at nothing. From its process start to its
// first frame on screen, the game (opening on the splash, as a player starts it) against
// bench/bare: a bare SDL program that opens the same window, loads the same font and draws
// one picture. Both run on a virtual X display of their own, started in turns; each is
// timed from its start to the line it logs once that frame is presented, then stopped.
// Counters game and bare (ns). Goal first-frame-vs-bare-sdl: game / bare <= 1.5.
// Without Xvfb on the machine the benchmark says so and is not registered.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Interleaved.h"
#include "bench/XvfbDisplay.h"
#include "engine/core/StartPaths.h"

namespace {

constexpr int FIRST_FRAME_TIMEOUT_MS = 20000;
constexpr const char* PRESENTED = "first frame presented";

// Starts the program with its log on a pipe, waits for the line saying its first frame is
// on screen, then stops it. Throws when the line never comes.
void runToFirstFrame(const std::vector<std::string>& command) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        // A run without sound is the same for both, whatever the machine's sound stack.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> argv;
        for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    std::string log;
    pollfd ready{fds[0], POLLIN, 0};
    char buffer[512];
    bool presented = false;
    while (!presented && child > 0 && poll(&ready, 1, FIRST_FRAME_TIMEOUT_MS) > 0) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        log.append(buffer, static_cast<size_t>(n));
        presented = log.find(PRESENTED) != std::string::npos;
    }
    close(fds[0]);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    if (!presented) throw std::runtime_error(command[0] + " showed no first frame: " + log);
}

void FirstFrameVsBareSdl(benchmark::State& state) {
    XvfbDisplay display;
    const std::optional<std::string> data = engine::StartPaths::makePrivateFolder("tsumekomi-first-frame");
    if (!display.isRunning() || !data) {
        state.SkipWithError("Xvfb or a data folder did not start");
        return;
    }
    const std::string build = BENCH_BINARY_DIR;
    // The same window: the game's default frame, the game's font and its first picture.
    const TimedWork game{"game", [&] {
                             runToFirstFrame({build + "/tsumekomi", "--size", "540x960", "--data-dir", *data,
                                              "--seconds", "30"});
                         }};
    const TimedWork bare{
        "bare", [&] {
            runToFirstFrame({build + "/bench/bare-sdl-first-frame", build + "/assets", "540", "960"});
        }};
    try {
        timeInterleaved(state, game, bare);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    std::error_code ignored;
    std::filesystem::remove_all(*data, ignored);
}

const bool registered = [] {
    if (!XvfbDisplay::isInstalled()) {
        std::fprintf(stderr, "FirstFrameVsBareSdl skipped: Xvfb is not installed (apt-get install xvfb)\n");
        return false;
    }
    benchmark::RegisterBenchmark("FirstFrameVsBareSdl", FirstFrameVsBareSdl)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(8);
    return true;
}();

}  // namespace
