#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Director.h"

extern char** environ;

// A python3 HTTP server of ours on 127.0.0.1, started for one test: it prints
// "Serving ... on ... port N" or "... http://127.0.0.1:N" as its first line.
class LocalServer {
public:
    explicit LocalServer(std::vector<std::string> command) {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<char*> argv;
        for (std::string& word : command) argv.push_back(word.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        FILE* lines = ::fdopen(out[0], "r");
        char line[256] = {};
        const bool read = spawned == 0 && std::fgets(line, sizeof line, lines) != nullptr;
        std::fclose(lines);
        if (spawned != 0) pid_ = 0;
        int port = 0;
        const std::string first = line;
        const size_t colon = first.rfind(':');
        const size_t word = first.rfind("port ");
        if (read && word != std::string::npos) {
            std::sscanf(line + word, "port %d", &port);
        } else if (read && colon != std::string::npos) {
            std::sscanf(line + colon, ":%d", &port);
        }
        if (port > 0) base_ = "http://127.0.0.1:" + std::to_string(port);
    }
    ~LocalServer() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // "http://127.0.0.1:PORT", or "" when the server did not start.
    const std::string& base() const { return base_; }

    // Frames of 1/30 s until `done` holds, or a wall-clock guard runs out: real I/O
    // happens between the frames.
    template <typename Done>
    static bool runFramesUntil(Done done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            engine::Director::getInstance()->mainLoop(1.0f / 30);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

private:
    pid_t pid_ = 0;
    std::string base_;
};
