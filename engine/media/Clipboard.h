#pragma once

#include <string>

namespace engine {

// Puts text on the system clipboard of the window; without a window it does nothing.
// The backend defines it (SDL's clipboard needs its video subsystem).
// Returns whether the text reached a clipboard.
bool setClipboardText(const std::string& text);

}  // namespace engine
