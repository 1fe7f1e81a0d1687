#include "host/web/PageHost.h"

#include <emscripten.h>

namespace {

// False where the browser has no share sheet. A share the player cancels is no error.
// clang-format off
EM_JS(bool, openShareSheet, (const char* text, const char* url), {
    if (!navigator.share) return false;
    const what = {};
    if (UTF8ToString(text)) what.text = UTF8ToString(text);
    if (UTF8ToString(url)) what.url = UTF8ToString(url);
    Module.tsumekomiShared = what;
    navigator.share(what).catch(function() {});
    return true;
});
// clang-format on

}  // namespace

bool PageHost::openTweetDialog(const std::string& text, const std::string& picturePath) {
    return openShareSheet(text.c_str(), "") || DesktopHost::openTweetDialog(text, picturePath);
}

bool PageHost::openFacebookDialog(const std::string& storePageUrl) {
    return openShareSheet("", storePageUrl.c_str()) || DesktopHost::openFacebookDialog(storePageUrl);
}

bool PageHost::openLineDialog(const std::string& text) {
    return openShareSheet(text.c_str(), "") || DesktopHost::openLineDialog(text);
}
