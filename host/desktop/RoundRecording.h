#pragma once

#include <string>

#include "engine/core/FrameUpdate.h"
#include "game/play/RoundRecorder.h"

// --record FILE: each round is written down move by move as it is played, and FILE is
// written when its time is up (a later round of the same run writes it anew).
class RoundRecording {
public:
    explicit RoundRecording(std::string file);
    ~RoundRecording();
    RoundRecording(const RoundRecording&) = delete;
    RoundRecording& operator=(const RoundRecording&) = delete;

    // False once a finished round could not be written; the log says why.
    bool ok() const { return ok_; }

private:
    void noteMove(const Round& round, const RoundMove& move);
    void tick();
    void write(const Round& round);

    std::string file_;
    RoundRecorder recorder_;
    bool due_ = false;  // a round has started and is not written yet
    bool wroteOne_ = false;
    bool ok_ = true;
    engine::FrameUpdate update_{[this](float) { tick(); }};
};
