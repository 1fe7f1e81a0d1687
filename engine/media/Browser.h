#pragma once

#include <string>

namespace engine {

// Hands a web address to the system's browser, where a real window runs; without one
// (headless, or SDL's dummy video driver of tests) it does nothing. The backend defines
// it. Returns whether the browser was asked.
bool openInBrowser(const std::string& url);

}  // namespace engine
