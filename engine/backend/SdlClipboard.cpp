/*
 * Puts text on the system clipboard through SDL, and returns false when video is not running or
 * SDL refuses.
 */
#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/media/Clipboard.h"

namespace engine {

bool setClipboardText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    log("clipboard: %s", SDL_GetError());
    return false;
}

}  // namespace engine
