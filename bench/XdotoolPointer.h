#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

// The X pointer of the display (DISPLAY) in the hands of one xdotool process reading
// commands, as a person's mouse would move it. Each call returns once the X server has
// done it: xdotool answers a pointer query sent after the command.
class XdotoolPointer {
public:
    XdotoolPointer();
    ~XdotoolPointer();
    XdotoolPointer(const XdotoolPointer&) = delete;
    XdotoolPointer& operator=(const XdotoolPointer&) = delete;

    bool isRunning() const { return pid_ > 0; }
    // Screen pixels.
    bool moveTo(int x, int y);
    bool pressLeft() { return run("mousedown 1"); }
    bool releaseLeft() { return run("mouseup 1"); }

private:
    bool run(const std::string& command);

    pid_t pid_ = -1;
    FILE* commands_ = nullptr;
    FILE* answers_ = nullptr;
};
