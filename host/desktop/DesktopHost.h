#pragma once

#include <optional>
#include <string>

#include "game/platform/Host.h"
#include "host/desktop/DesktopMovieAd.h"
#include "host/desktop/NotificationBook.h"

// The host of the desktop build. Every call is one line of the log ("host: name
// arguments"). In a window the share dialogs and store links open their web pages in the
// system's browser (a store link only when it names a plain application identifier);
// headless nothing is opened. Nothing is ever run from a link. Notifications are
// recorded in the data folder, share texts also go to the clipboard of the window, and
// the rewarded movie is simulated on the engine's clock. Install it once the director
// exists: NativeLauncher::setHost(std::make_shared<DesktopHost>()).
class DesktopHost : public Host {
public:
    void setLocalNotification(const std::string& text, int delaySeconds, int id) override;
    void cancelLocalNotification(int id) override;

    bool openTweetDialog(const std::string& text, const std::string& picturePath) override;
    bool openFacebookDialog(const std::string& storePageUrl) override;
    bool openLineDialog(const std::string& text) override;
    void openReview(const std::string& storeId) override;
    void openUrl(const std::string& link) override;
    void sendView(const std::string& screenName) override;

    void showBannerAdMob() override;
    void showInterstitialAdMob() override;

    void createNendNativeAdForTitle(float x, float y, float width, float height) override;
    void showNendNativeAdForTitle() override;
    void hideNendNativeAdForTitle() override;
    void createNendNativeAdForSetting(float x, float y, float width, float height) override;
    void showNendNativeAdForSetting() override;
    void hideNendNativeAdForSetting() override;
    void createNendNativeAdForResult(float x, float y, float width, float height) override;
    void showNendNativeAdForResult() override;
    void hideNendNativeAdForResult() override;

    bool isAdfurikun() override;
    void showAdfurikun() override;

private:
    static void logCall(const char* method, const std::string& arguments = "");
    static void logFrame(const char* method, float x, float y, float width, float height);
    static void share(const char* method, const std::string& text, const std::string& extra = "");
    // Whether the browser was asked to open the page.
    static bool browse(const std::optional<std::string>& page);

    NotificationBook notifications_;
    DesktopMovieAd movie_;
};
