#pragma once

#include <string>

// Why a save file could not be written: its path and the system's reason (an errno value).
struct SaveFault {
    std::string path;
    int error = 0;

    // The player's words for the reason, or "" where there are none (the log has it).
    std::string reasonForPlayer() const;
    // "PATH: the system's reason", for the log and the end of the run.
    std::string describe() const;
};
