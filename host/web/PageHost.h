#pragma once

#include <string>

#include "host/desktop/DesktopHost.h"

// The page's host: the desktop's, but where the browser has a share sheet (navigator.share,
// as on phones) the three share buttons open it with their text or link instead of a
// service's page in a new tab.
class PageHost : public DesktopHost {
public:
    bool openTweetDialog(const std::string& text, const std::string& picturePath) override;
    bool openFacebookDialog(const std::string& storePageUrl) override;
    bool openLineDialog(const std::string& text) override;
};
