#pragma once

#include <string>
#include <vector>

#include "engine/core/Application.h"

// An application that only notes the lifecycle calls and back keys it receives.
class RecordingApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    void onBackKey() override { calls.push_back("back"); }
    std::vector<std::string> calls;
};
