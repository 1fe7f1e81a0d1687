#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

// Runs the built game binary, or another program of the build, with `arguments` (fixed
// text of the tests, never outside input) and collects its exit status and everything it
// printed.
struct GameProcess {
    int status;
    std::string output;

    // `environment` is put before the command, e.g. "TMPDIR=/some/folder".
    static GameProcess run(const std::string& arguments, const std::string& environment = "") {
        return runBuilt("tsumekomi", arguments, environment);
    }

    // Any program of the build folder, e.g. "tools/round-replay".
    static GameProcess runBuilt(const std::string& program, const std::string& arguments,
                                const std::string& environment = "") {
        const std::string command =
            environment + " " + std::string(TSUMEKOMI_BINARY_DIR) + "/" + program + " " + arguments + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return {-1, ""};
        std::string output;
        char buffer[256];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        const int status = pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }
};
