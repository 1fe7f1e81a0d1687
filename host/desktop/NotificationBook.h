#pragma once

#include <string>

#include "engine/core/Value.h"

// The desktop's stand-in for the phone's notification centre: pending notifications
// recorded in the data folder, one entry per id, so a run can be checked afterwards.
class NotificationBook {
public:
    static constexpr const char* FILE_NAME = "notifications.plist";

    // Replaces any pending notification of that id.
    void schedule(const std::string& text, int delaySeconds, int id);
    void cancel(int id);

private:
    static std::string path();
    static engine::ValueMap pending();
    static void store(const engine::ValueMap& entries);
};
