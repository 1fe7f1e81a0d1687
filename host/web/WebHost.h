#pragma once

#include <string>

#include "host/desktop/DesktopHost.h"

// The host of the web page: the desktop host's logs, notes and simulated ads, with store
// pages, links and the share dialogs opened in a new tab of the browser.
class WebHost : public DesktopHost {
public:
    void openTweetDialog(const std::string& text, const std::string& picturePath) override;
    void openFacebookDialog(const std::string& storePageUrl) override;
    void openLineDialog(const std::string& text) override;
    void openReview(const std::string& storeId) override;
    void openUrl(const std::string& link) override;

    // Only web addresses open: a link from outside must not run script in a new tab.
    static bool isWebLink(const std::string& link);
    // Percent-encodes everything but the unreserved characters, for a query value.
    static std::string encode(const std::string& text);

private:
    static void openTab(const std::string& link);
};
