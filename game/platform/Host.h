#pragma once

#include <string>

// The platform activity that hosts the game: advertising, shares, notifications,
// analytics and store pages. The phone has its own; the desktop logs and simulates.
// One method per static method of the activity, named after it. Calls are one-way
// requests: only isAdfurikun answers.
class Host {
public:
    virtual ~Host() = default;

    virtual void setLocalNotification(const std::string& text, int delaySeconds, int id) = 0;
    virtual void cancelLocalNotification(int id) = 0;

    // Each share tells whether its dialog (or page) could open.
    virtual bool openTweetDialog(const std::string& text, const std::string& picturePath) = 0;
    virtual bool openFacebookDialog(const std::string& storePageUrl) = 0;
    virtual bool openLineDialog(const std::string& text) = 0;
    virtual void openReview(const std::string& storeId) = 0;
    virtual void openUrl(const std::string& link) = 0;
    virtual void sendView(const std::string& screenName) = 0;

    virtual void showBannerAdMob() = 0;
    virtual void showInterstitialAdMob() = 0;

    // Native-ad frames are in the device's frame pixels, y down from the top.
    virtual void createNendNativeAdForTitle(float x, float y, float width, float height) = 0;
    virtual void showNendNativeAdForTitle() = 0;
    virtual void hideNendNativeAdForTitle() = 0;
    virtual void createNendNativeAdForSetting(float x, float y, float width, float height) = 0;
    virtual void showNendNativeAdForSetting() = 0;
    virtual void hideNendNativeAdForSetting() = 0;
    virtual void createNendNativeAdForResult(float x, float y, float width, float height) = 0;
    virtual void showNendNativeAdForResult() = 0;
    virtual void hideNendNativeAdForResult() = 0;

    // Whether a rewarded movie is ready; the reward of a played one arrives later
    // through NativeLauncher::completeMovieReward.
    virtual bool isAdfurikun() = 0;
    virtual void showAdfurikun() = 0;
};
