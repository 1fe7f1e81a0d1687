#pragma once

#include <string>

// The title's one-time notice; shown once per version.
struct PopUp {
    std::string appId;
    std::string iosUrl;
    std::string text;  // "\n" (backslash, n) stands for a line break
    int version = 0;
};
