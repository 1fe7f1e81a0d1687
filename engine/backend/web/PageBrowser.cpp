#include <emscripten.h>

#include "engine/media/Browser.h"

namespace engine {

namespace {

// A new tab that cannot reach back into the game's page.
EM_JS(void, openInNewTab, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });

}  // namespace

bool openInBrowser(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) return false;
    openInNewTab(url.c_str());
    return true;
}

}  // namespace engine
