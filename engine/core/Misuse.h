#pragma once

#include <string>

namespace engine {

// A call the engine refuses because the caller got the tree wrong (a second parent, a
// child that is not there). Logged as one line; Debug and sanitizer builds then stop, so
// the test suite catches it, while a release build carries on without the call.
void reportMisuse(const std::string& what);

// Whether reportMisuse stops the run in this build.
bool misuseStopsTheRun();

}  // namespace engine
