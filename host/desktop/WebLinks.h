#pragma once

#include <optional>
#include <string>

// The web pages the desktop opens for the phone's dialogs and store links: the services'
// public share pages, and the store's web page for a "market://details?id=" link. Every
// text travels percent-encoded; a store link whose identifier is not a plain application
// identifier gives no page at all.
class WebLinks {
public:
    static std::string tweet(const std::string& text);
    static std::string facebook(const std::string& pageUrl);
    static std::string line(const std::string& text);
    // The store's web page for a "market://details?id=ID" link; nothing for anything else.
    static std::optional<std::string> storePage(const std::string& link);
    // The store's web page of the application with that identifier, if it is a valid one.
    static std::optional<std::string> storePageOf(const std::string& appId);

    // Every byte but the unreserved ones (letters, digits, - . _ ~) as %XX.
    static std::string percentEncode(const std::string& text);
    // Letters, digits and '_' in dot-separated parts, each starting with a letter.
    static bool isAppId(const std::string& id);
};
