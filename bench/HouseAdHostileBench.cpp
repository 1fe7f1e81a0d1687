// The game against a hostile house-ad server: a reply at the edge of every budget (20 ads and
// 20 banners, each a different 2048 x 2048 picture, a pop-up near its 1,000 characters) served by
// tools/house-ad-server. HouseAdHostile: goal house-ad-hostile-peak-mb = the game's peak
// resident memory in MB <= 300 (a run with no house ads peaks near 180).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/StartPaths.h"
#include "engine/media/ImageCodec.h"

using namespace engine;

namespace {

void writeText(const std::string& path, const std::string& text) {
    if (FILE* file = std::fopen(path.c_str(), "w")) {
        std::fputs(text.c_str(), file);
        std::fclose(file);
    }
}

// A folder of the server: info.json and 40 pictures, each of its own colour.
bool writeHostileSite(const std::string& site) {
    std::string ads, banners;
    for (int i = 0; i < 40; ++i) {
        Image picture(2048, 2048);
        for (int y = 0; y < picture.height; y += 64) picture.set(i, y, {static_cast<uint8_t>(i * 6), 80, 200, 255});
        const std::string name = "p" + std::to_string(i) + ".png";
        if (!writeImage(picture, site + "/" + name)) return false;
        std::string& list = i < 20 ? ads : banners;
        list += std::string(list.empty() ? "" : ",") + R"({"iosurlschemes": "a.ad)" + std::to_string(i) +
                R"(", "imageurl": "{base}/)" + name + "\"}";
    }
    std::string text;
    for (int i = 0; i < 900; ++i) text += i % 40 == 39 ? "\\\\n" : "あ";
    writeText(site + "/info.json", "{\"housead\": [" + ads + "], \"houseadbanner\": [" + banners +
                                       "], \"popup\": [{\"urlschemes\": \"a.pop\", \"version\": 1, \"text\": \"" +
                                       text + "\"}]}");
    return true;
}

// The server on a free port, its address read from its first line; 0 when it did not start.
pid_t startServer(const std::string& site, std::string& base) {
    int out[2];
    if (::pipe(out) != 0) return 0;
    const pid_t child = fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        const std::string server = BENCH_SOURCE_DIR "/tools/house-ad-server";
        execl(server.c_str(), server.c_str(), site.c_str(), "--lifetime", "120", static_cast<char*>(nullptr));
        _exit(127);
    }
    ::close(out[1]);
    FILE* lines = ::fdopen(out[0], "r");
    char line[256] = {};
    const bool read = lines && std::fgets(line, sizeof line, lines);
    if (lines) std::fclose(lines);
    const std::string first = line;
    const size_t at = first.find("http://");
    if (!read || at == std::string::npos) return child;
    base = first.substr(at, first.find_first_of("\r\n", at) - at);
    return child;
}

// The game's peak resident memory in MB for one headless run of `seconds` of game time.
double gamePeakMegabytes(const std::string& houseAds, const std::string& data) {
    const pid_t child = fork();
    if (child == 0) {
        const std::string game = BENCH_BINARY_DIR "/tsumekomi";
        execl(game.c_str(), game.c_str(), "--headless", "--seconds", "40", "--house-ads", houseAds.c_str(),
              "--data-dir", data.c_str(), "--log", (data + "/run.log").c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)) return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

void HouseAdHostile(benchmark::State& state) {
    for (auto _ : state) {
        const auto site = StartPaths::makePrivateFolder("tsumekomi-bench-site");
        const auto data = StartPaths::makePrivateFolder("tsumekomi-bench-data");
        if (!site || !data || !writeHostileSite(*site)) {
            state.SkipWithError("cannot write the hostile site");
            return;
        }
        std::string base;
        const pid_t server = startServer(*site, base);
        const double peak = base.empty() ? -1 : gamePeakMegabytes(base, *data);
        if (server > 0) {
            ::kill(server, SIGTERM);
            ::waitpid(server, nullptr, 0);
        }
        std::error_code ignored;
        std::filesystem::remove_all(*site, ignored);
        std::filesystem::remove_all(*data, ignored);
        if (peak < 0) {
            state.SkipWithError("the game or the server did not run");
            return;
        }
        state.counters["peak_mb"] = peak;
    }
}
BENCHMARK(HouseAdHostile)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
