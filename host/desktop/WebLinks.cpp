/*
 * Builds the addresses of the share pages and of the store's web page. The three share methods
 * append the percent-encoded text to a fixed query, while storePage strips the market prefix and
 * passes the rest to storePageOf, which asks PlatformSettings for an address only after isAppId
 * has accepted the identifier. No state is kept between calls.
 */
#include "host/desktop/WebLinks.h"

#include <cctype>
#include <cstdio>

#include "game/platform/PlatformSettings.h"

namespace {
constexpr char MARKET_PREFIX[] = "market://details?id=";
constexpr std::size_t MAX_APP_ID = 255;

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string WebLinks::percentEncode(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (isAsciiLetter(c) || isAsciiDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
            continue;
        }
        // Room for '%', two hex digits and the terminator. The cast keeps bytes above 0x7F from
        // being sign-extended into more digits: 0xE3 gives "%E3".
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
        out += escaped;
    }
    return out;
}

bool WebLinks::isAppId(const std::string& id) {
    if (id.empty() || id.size() > MAX_APP_ID) return false;
    // True at the start and after each dot, so a leading, doubled or trailing dot is refused; a
    // single part such as "game" passes.
    bool partStart = true;
    for (const char c : id) {
        if (c == '.') {
            if (partStart) return false;
            partStart = true;
        } else if (partStart ? isAsciiLetter(c) : isAsciiLetter(c) || isAsciiDigit(c) || c == '_') {
            partStart = false;
        } else {
            return false;
        }
    }
    return !partStart;
}

std::string WebLinks::tweet(const std::string& text) {
    return "https://twitter.com/intent/tweet?text=" + percentEncode(text);
}

std::string WebLinks::facebook(const std::string& pageUrl) {
    return "https://www.facebook.com/sharer/sharer.php?u=" + percentEncode(pageUrl);
}

std::string WebLinks::line(const std::string& text) {
    return "https://line.me/R/share?text=" + percentEncode(text);
}

std::optional<std::string> WebLinks::storePage(const std::string& link) {
    if (!link.starts_with(MARKET_PREFIX)) return std::nullopt;
    return storePageOf(link.substr(sizeof MARKET_PREFIX - 1));
}

std::optional<std::string> WebLinks::storePageOf(const std::string& appId) {
    if (!isAppId(appId)) return std::nullopt;
    return PlatformSettings::storePageUrl(appId);
}
