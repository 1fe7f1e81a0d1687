/*
 * Logs what the game asks of its host and carries out the part a desktop can do: a clipboard copy,
 * a browser page, a recorded notification or a simulated movie. Text is escaped by printable only
 * on its way to the log; the clipboard, the notification book and the links get it as it came.
 * Each dialog goes through share and then browse, whose answer becomes the dialog's own result.
 * The banner, interstitial and native ad calls end at the log.
 */
#include "host/desktop/DesktopHost.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/media/Browser.h"
#include "engine/media/Clipboard.h"
#include "host/desktop/WebLinks.h"

namespace {

// Outside text (links, names) must not break the one-line log.
std::string printable(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, the bytes of UTF-8 text are negative and would fall below 0x20;
        // the cast lets them through unescaped.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            out += c;
            continue;
        }
        // An escape takes four characters and the terminator: a newline becomes \x0a.
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
        out += escaped;
    }
    return out;
}

}  // namespace

void DesktopHost::logCall(const char* method, const std::string& arguments) {
    if (arguments.empty()) {
        engine::debugLog("host: %s", method);
    } else {
        // The text goes in as an argument, so a percent sign in it is not read as a format.
        engine::debugLog("host: %s %s", method, printable(arguments).c_str());
    }
}

void DesktopHost::logFrame(const char* method, float x, float y, float width, float height) {
    char frame[96];
    std::snprintf(frame, sizeof frame, "%.1f %.1f %.1f %.1f", x, y, width, height);
    logCall(method, frame);
}

void DesktopHost::share(const char* method, const std::string& text, const std::string& extra) {
    logCall(method, extra.empty() ? text : text + " " + extra);
    // The extra part, such as a picture's path, is logged but not copied.
    engine::setClipboardText(text);
}

void DesktopHost::setLocalNotification(const std::string& text, int delaySeconds, int id) {
    logCall("setLocalNotification", text + " " + std::to_string(delaySeconds) + " " + std::to_string(id));
    notifications_.schedule(text, delaySeconds, id);
}

void DesktopHost::cancelLocalNotification(int id) {
    logCall("cancelLocalNotification", std::to_string(id));
    notifications_.cancel(id);
}

bool DesktopHost::browse(const std::optional<std::string>& page) {
    // An absent page and a browser that was not asked both give false, and then no "browser" line
    // is logged.
    if (!page || !engine::openInBrowser(*page)) return false;
    logCall("browser", *page);
    return true;
}

bool DesktopHost::openTweetDialog(const std::string& text, const std::string& picturePath) {
    share("openTweetDialog", text, picturePath);
    return browse(WebLinks::tweet(text));
}

bool DesktopHost::openFacebookDialog(const std::string& storePageUrl) {
    share("openFacebookDialog", storePageUrl);
    return browse(WebLinks::facebook(storePageUrl));
}

bool DesktopHost::openLineDialog(const std::string& text) {
    share("openLineDialog", text);
    return browse(WebLinks::line(text));
}

void DesktopHost::openReview(const std::string& storeId) {
    logCall("openReview", storeId);
    // The answer is dropped: for an identifier with no page, the line above is all that happens.
    browse(WebLinks::storePageOf(storeId));
}

void DesktopHost::openUrl(const std::string& link) {
    logCall("openUrl", link);
    browse(WebLinks::storePage(link));
}

void DesktopHost::sendView(const std::string& screenName) { logCall("sendView", screenName); }

void DesktopHost::showBannerAdMob() { logCall("showBannerAdMob"); }

void DesktopHost::showInterstitialAdMob() { logCall("showInterstitialAdMob"); }

void DesktopHost::createNendNativeAdForTitle(float x, float y, float width, float height) {
    logFrame("createNendNativeAdForTitle", x, y, width, height);
}

void DesktopHost::showNendNativeAdForTitle() { logCall("showNendNativeAdForTitle"); }

void DesktopHost::hideNendNativeAdForTitle() { logCall("hideNendNativeAdForTitle"); }

void DesktopHost::createNendNativeAdForSetting(float x, float y, float width, float height) {
    logFrame("createNendNativeAdForSetting", x, y, width, height);
}

void DesktopHost::showNendNativeAdForSetting() { logCall("showNendNativeAdForSetting"); }

void DesktopHost::hideNendNativeAdForSetting() { logCall("hideNendNativeAdForSetting"); }

void DesktopHost::createNendNativeAdForResult(float x, float y, float width, float height) {
    logFrame("createNendNativeAdForResult", x, y, width, height);
}

void DesktopHost::showNendNativeAdForResult() { logCall("showNendNativeAdForResult"); }

void DesktopHost::hideNendNativeAdForResult() { logCall("hideNendNativeAdForResult"); }

bool DesktopHost::isAdfurikun() {
    logCall("isAdfurikun", movie_.isReady() ? "ready" : "not ready");
    return movie_.isReady();
}

void DesktopHost::showAdfurikun() {
    logCall("showAdfurikun");
    // play() answers for itself whether a movie was ready, so a caller that skipped isAdfurikun()
    // gets a log line and no movie.
    if (!movie_.play()) engine::log("host: no movie is ready");
}
