#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

// A virtual X display of our own for as long as this lives: Xvfb on a free display number,
// DISPLAY pointing at it and SDL told to use X11; both are restored afterwards.
class XvfbDisplay {
public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // Whether an Xvfb program is on the PATH.
    static bool isInstalled() { return isOnPath("Xvfb"); }
    static bool isOnPath(const char* program);
    bool isRunning() const { return pid_ > 0; }
    // Processor seconds the server has used so far (drawing the window is partly its work).
    double cpuSeconds() const;

private:
    void start();
    static void restore(const char* name, const std::optional<std::string>& value);

    pid_t pid_ = -1;
    std::optional<std::string> savedDisplay_, savedDriver_;
};
