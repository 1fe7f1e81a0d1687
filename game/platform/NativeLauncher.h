#pragma once

#include <memory>
#include <string>

class Host;
class MovieListener;

// The game's one door to its host activity. Every operation forwards to the host set
// with setHost; without one, every call does nothing and isReadyMovieAd answers false.
// The entries at the end are the host's calls into the game, on the main thread.
class NativeLauncher {
public:
    static void setHost(std::shared_ptr<Host> host);
    static Host* getHost();

    // Notifications.
    static void setLocalNotification(const std::string& text, int delaySeconds, int id);
    static void cancelLocalNotification(int id);

    // Sharing and pages. Facebook always gets the store page alone. A share tells whether
    // it could open (never without a host).
    static bool openTweetDialog(const std::string& text, const std::string& picturePath);
    static bool openFacebookDialog(const std::string& text, const std::string& picturePath);
    static bool openLineDialog(const std::string& text);
    static void showReview(const std::string& storeId);
    static void openUrl(const std::string& link);
    static void sendScreen(const std::string& screenName);

    // Advertising.
    static void showAdMobBanner();
    static void showAdMobInterstitial();
    static void loadNendNativeAdForTitle();
    static void showNendNativeAdForTitle();
    static void hideNendNativeAdForTitle();
    static void loadNendNativeAdForSetting();
    static void showNendNativeAdForSetting();
    static void hideNendNativeAdForSetting();
    // The result placement: its host methods are the result's native-ad ones.
    static void initAMoAdRectangle();
    static void showAMoAdRectangle();
    static void hideAMoAdRectangle();
    static bool isReadyMovieAd();
    static void playMovieAd();

    // No platform here tells whether another application is installed.
    static bool isInstalled(const std::string& identifier);

    // A listener hears every movie notice from listen to stopListening; a screen listens
    // while it is on the stage.
    static void listen(MovieListener& listener);
    static void stopListening(MovieListener& listener);

    // From the host: a rewarded movie became ready or unready; one was watched to the
    // end; the music must pause or resume.
    static void enableHeaderMovieAdBtn();
    static void completeMovieReward();
    static void bgmPause();
    static void bgmResume();
};
