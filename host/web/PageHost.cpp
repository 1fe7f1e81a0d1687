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

void PageHost::openTweetDialog(const std::string& text, const std::string& picturePath) {
    if (!openShareSheet(text.c_str(), "")) DesktopHost::openTweetDialog(text, picturePath);
}

void PageHost::openFacebookDialog(const std::string& storePageUrl) {
    if (!openShareSheet("", storePageUrl.c_str())) DesktopHost::openFacebookDialog(storePageUrl);
}

void PageHost::openLineDialog(const std::string& text) {
    if (!openShareSheet(text.c_str(), "")) DesktopHost::openLineDialog(text);
}
