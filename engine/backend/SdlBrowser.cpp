#include <SDL.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/media/Browser.h"

namespace engine {

bool openInBrowser(const std::string& url) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) return false;
    // SDL starts xdg-open with the address as its one argument; no shell reads it.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    log("browser: %s", SDL_GetError());
    return false;
}

}  // namespace engine
