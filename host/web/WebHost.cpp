/*
 * Opens share pages, store pages and links in a new browser tab. Each override first runs the
 * DesktopHost version and then passes an address to openTab, the one way to the browser, which
 * logs and drops whatever isWebLink refuses. Text from the game goes through encode before it
 * joins a query.
 */
#include "host/web/WebHost.h"

#include <emscripten.h>

#include <cctype>
#include <cstdio>

#include "engine/core/Log.h"
#include "game/platform/PlatformSettings.h"

namespace {

// Turns the C string in the module's memory into a JavaScript one; "noopener" denies the new page
// a handle on the game's window.
EM_JS(void, openInNewTab, (const char* link), { window.open(UTF8ToString(link), "_blank", "noopener"); });

}  // namespace

bool WebHost::isWebLink(const std::string& link) {
    return link.starts_with("https://") || link.starts_with("http://");
}

std::string WebHost::encode(const std::string& text) {
    std::string out;
    // Unsigned, because std::isalnum is undefined for negative values other than EOF, and %02X
    // must see one byte: '&' becomes "%26".
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

void WebHost::openTab(const std::string& link) {
    if (!isWebLink(link)) {
        engine::log("host: not opening '%s': not a web address", link.c_str());
        return;
    }
    openInNewTab(link.c_str());
}

void WebHost::openTweetDialog(const std::string& text, const std::string& picturePath) {
    DesktopHost::openTweetDialog(text, picturePath);
    openTab("https://twitter.com/intent/tweet?text=" + encode(text));
}

void WebHost::openFacebookDialog(const std::string& storePageUrl) {
    DesktopHost::openFacebookDialog(storePageUrl);
    openTab("https://www.facebook.com/sharer/sharer.php?u=" + encode(storePageUrl));
}

void WebHost::openLineDialog(const std::string& text) {
    DesktopHost::openLineDialog(text);
    openTab("https://line.me/R/msg/text/?" + encode(text));
}

void WebHost::openReview(const std::string& storeId) {
    DesktopHost::openReview(storeId);
    openTab(std::string("https://") + PlatformSettings::STORE_WEB_HOST +
            "/store/apps/details?id=" + encode(storeId));
}

void WebHost::openUrl(const std::string& link) {
    DesktopHost::openUrl(link);
    openTab(link);
}
