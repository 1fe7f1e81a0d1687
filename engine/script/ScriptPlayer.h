#pragma once

#include "engine/script/Script.h"
#include "engine/script/ScriptHost.h"

namespace engine {

// Plays a script against a host, frame by frame: `while (player.beforeFrame()) step();`.
// `wait S` lets S seconds of frames pass; `tap` is a down, one frame, then an up.
class ScriptPlayer {
public:
    ScriptPlayer(Script script, ScriptHost& host);

    // Runs every command due before the coming frame; false once the script has ended
    // and needs no more frames.
    bool beforeFrame();
    // False once a shot or dump could not be written.
    bool ok() const { return ok_; }

private:
    // Runs one command; returns the frames that must pass before the next.
    long execute(const Script::Command& command);

    Script script_;
    ScriptHost& host_;
    size_t next_ = 0;
    long framesLeft_ = 0;
    bool pendingUp_ = false;
    Vec2 upAt_;
    bool ok_ = true;
};

}  // namespace engine
