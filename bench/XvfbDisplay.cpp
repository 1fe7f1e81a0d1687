/*
 * Starts Xvfb as a child process and points this process's DISPLAY and SDL_VIDEODRIVER at it. The
 * constructor saves both variables before start() changes them; pid_ is set once the server has
 * reported its display number, so isRunning() also means it is ready. The destructor stops and
 * reaps the server, then puts the variables back.
 */
#include "bench/XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

constexpr int START_TIMEOUT_MS = 10000;

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// The display number Xvfb writes once it is ready, or "".
std::string readDisplayNumber(int fd) {
    std::string number;
    pollfd ready{fd, POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, START_TIMEOUT_MS) > 0 && read(fd, &c, 1) == 1 && c != '\n') number += c;
    // A number cut short by a timeout or a closed pipe is dropped: the newline is what proves it
    // complete.
    return c == '\n' ? number : "";
}

}  // namespace

XvfbDisplay::XvfbDisplay()
    : savedDisplay_(environment("DISPLAY")), savedDriver_(environment("SDL_VIDEODRIVER")) {
    start();
}

XvfbDisplay::~XvfbDisplay() {
    if (isRunning()) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    restore("DISPLAY", savedDisplay_);
    restore("SDL_VIDEODRIVER", savedDriver_);
}

bool XvfbDisplay::isOnPath(const char* program) {
    std::istringstream path(environment("PATH").value_or(""));
    for (std::string dir; std::getline(path, dir, ':');) {
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

void XvfbDisplay::start() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        // The pipe's write end stays open across exec, and Xvfb is told its descriptor number.
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // With the parent's write end closed, a child that dies early ends the read at once instead of
    // after the timeout.
    close(fds[1]);
    const std::string number = child > 0 ? readDisplayNumber(fds[0]) : "";
    close(fds[0]);
    if (child > 0 && number.empty()) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        return;
    }
    if (child <= 0) return;
    pid_ = child;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

double XvfbDisplay::cpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(stat, line);
    // Fields after the command's closing parenthesis; user and system time are the 12th and 13th.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::vector<std::string> values(13);
    for (std::string& value : values) fields >> value;
    // Both values are clock ticks: 250 user and 50 system ticks at 100 a second give 3.0 seconds.
    return (std::stod(values[11]) + std::stod(values[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void XvfbDisplay::restore(const char* name, const std::optional<std::string>& value) {
    // A variable that was not set before is removed, not left empty.
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}
