/*
 * Runs the real game in a child process and checks that both save files exist once it has ended,
 * either through a signal or by running out its time. The signal case reads the child's stderr
 * through a pipe to learn when the game is ready, then reads on until it has finished.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/GameProcess.h"
#include "tests/support/TempFolder.h"

namespace {

// Starts the game headless for a long run, waits until it says where its data lives (the
// signals are caught from then on), sends `signal` and gives the exit status.
int runUntilSignal(const TempFolder& folder, int signal) {
    int out[2];
    if (::pipe(out) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDERR_FILENO);
        ::close(out[0]);
        const std::string binary = std::string(TSUMEKOMI_BINARY_DIR) + "/tsumekomi";
        const std::string data = folder.path();
        ::execl(binary.c_str(), binary.c_str(), "--headless", "--seconds", "3600", "--data-dir", data.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    // The parent's write end is closed by now; were it open, the reads below would never reach the
    // end.
    FILE* log = ::fdopen(out[0], "r");
    char line[4096];
    while (std::fgets(line, sizeof line, log)) {
        if (std::string(line).find("data in") != std::string::npos) break;
    }
    ::kill(child, signal);
    // Emptying the pipe until the child closes it keeps a game that logs while saving from
    // blocking or getting SIGPIPE.
    while (std::fgets(line, sizeof line, log)) {
    }
    std::fclose(log);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A game killed by the signal itself gives -1, so it cannot pass for one that caught the
    // signal and exited with 130 (SIGINT) or 143 (SIGTERM).
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(QuitSaves, CtrlCAndSigtermSaveBeforeTheGameEnds) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        TempFolder folder;
        EXPECT_EQ(runUntilSignal(folder, signal), 128 + signal);
        EXPECT_TRUE(std::filesystem::exists(folder / "data.plist"));
        EXPECT_TRUE(std::filesystem::exists(folder / "stage.plist"));
    }
}

TEST(QuitSaves, TheEndOfARunSaves) {
    TempFolder folder;
    ASSERT_EQ(GameProcess::run("--headless --seconds 0.2 --data-dir " + folder.path()).status, 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "data.plist"));
    EXPECT_TRUE(std::filesystem::exists(folder / "stage.plist"));
}
