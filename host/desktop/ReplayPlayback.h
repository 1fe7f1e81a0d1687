#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/FrameUpdate.h"
#include "engine/core/Scene.h"
#include "game/play/RoundRecord.h"

// --replay FILE: a recording played back on the round's own views, its round line printed at
// time-up. The file is only read, never changed, whatever it holds.
class ReplayPlayback {
public:
    // Told the round line at time-up, with the run's exit status: 0 when it is the recorded one.
    using Ended = std::function<void(const std::string& line, int status)>;

    // nullptr, with one line on stderr, when the file is no recording.
    static std::unique_ptr<ReplayPlayback> open(const std::string& file, Ended ended);
    ReplayPlayback(std::string file, RoundRecord record, Ended ended);
    ReplayPlayback(const ReplayPlayback&) = delete;
    ReplayPlayback& operator=(const ReplayPlayback&) = delete;

    // The playback's scene, its station made the play context's; nullptr, with one line on
    // stderr, when the recording does not play back on the game's data.
    engine::Scene* createScene() const;

private:
    void tick();

    std::string file_;
    RoundRecord record_;
    Ended ended_;
    bool done_ = false;
    engine::FrameUpdate update_{[this](float) { tick(); }};
};
