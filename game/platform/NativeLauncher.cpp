/*
 * Carries the game's requests to the current host, and the host's notices back to the game.
 * Requests look the host up anew on each call through forward, ask or createNativeAd, so replacing
 * the host takes effect at once. Movie notices go to the registered listeners through
 * tellListeners. The host and the listener list are static state shared by all these methods
 * without a lock, so calls must not overlap from several threads. Listeners are held as plain
 * pointers: each must call stopListening before it is destroyed.
 */
#include "game/platform/NativeLauncher.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "game/platform/Host.h"
#include "game/platform/MovieListener.h"
#include "game/platform/NativeAdFrame.h"
#include "game/platform/PlatformSettings.h"
#include "game/progress/AudioManager.h"
#include "game/progress/DataManager.h"

namespace {

// A static inside a function is made on first use, so a call made while other statics are still
// being set up finds it ready.
std::shared_ptr<Host>& currentHost() {
    static std::shared_ptr<Host> host;
    return host;
}

std::vector<MovieListener*>& movieListeners() {
    static std::vector<MovieListener*> listeners;
    return listeners;
}

// Each listener in turn; one that stopped listening meanwhile, its screen gone, is not told.
void tellListeners(const std::function<void(MovieListener&)>& tell) {
    // The copy lets a listener call listen or stopListening from inside its notice without
    // upsetting this loop. One added meanwhile waits for the next notice.
    const std::vector<MovieListener*> listening = movieListeners();
    for (MovieListener* listener : listening) {
        const std::vector<MovieListener*>& now = movieListeners();
        // The pointer is looked up in the live list before it is used, because the object behind
        // it may have been destroyed by an earlier listener's reaction.
        if (std::find(now.begin(), now.end(), listener) != now.end()) tell(*listener);
    }
}

// The method's parameters and the arguments passed are deduced separately, so the two need not
// match exactly; the usual conversions apply at the call.
template <class... Params, class... Args>
void forward(void (Host::*method)(Params...), Args&&... args) {
    if (Host* host = currentHost().get()) (host->*method)(std::forward<Args>(args)...);
}

template <class... Params, class... Args>
bool ask(bool (Host::*method)(Params...), Args&&... args) {
    Host* host = currentHost().get();
    // false means either that there is no host or that the host itself answered false.
    return host && (host->*method)(std::forward<Args>(args)...);
}

// The frame is worked out from the view as it is at this call. Without a host it returns before
// asking for the view.
void createNativeAd(void (Host::*create)(float, float, float, float),
                    const NativeAdFrame::Placement& placement) {
    Host* host = currentHost().get();
    if (!host) return;
    const NativeAdFrame frame = NativeAdFrame::of(placement, NativeAdFrame::View::fromDirector());
    (host->*create)(frame.x, frame.y, frame.width, frame.height);
}

}  // namespace

// Passing null removes the host; the former one is released here unless someone else still shares
// it.
void NativeLauncher::setHost(std::shared_ptr<Host> host) { currentHost() = std::move(host); }

// The pointer carries no ownership, so it should not be kept past a later setHost.
Host* NativeLauncher::getHost() { return currentHost().get(); }

void NativeLauncher::setLocalNotification(const std::string& text, int delaySeconds, int id) {
    forward(&Host::setLocalNotification, text, delaySeconds, id);
}

void NativeLauncher::cancelLocalNotification(int id) { forward(&Host::cancelLocalNotification, id); }

bool NativeLauncher::openTweetDialog(const std::string& text, const std::string& picturePath) {
    return ask(&Host::openTweetDialog, text, picturePath);
}

// Both arguments are ignored; the link comes from storePageUrl with its default identifier.
bool NativeLauncher::openFacebookDialog(const std::string&, const std::string&) {
    return ask(&Host::openFacebookDialog, PlatformSettings::storePageUrl());
}

bool NativeLauncher::openLineDialog(const std::string& text) { return ask(&Host::openLineDialog, text); }

void NativeLauncher::showReview(const std::string& storeId) { forward(&Host::openReview, storeId); }

void NativeLauncher::openUrl(const std::string& link) { forward(&Host::openUrl, link); }

void NativeLauncher::sendScreen(const std::string& screenName) { forward(&Host::sendView, screenName); }

void NativeLauncher::showAdMobBanner() { forward(&Host::showBannerAdMob); }

void NativeLauncher::showAdMobInterstitial() { forward(&Host::showInterstitialAdMob); }

// The position is handed over here only; the show and hide calls carry none.
void NativeLauncher::loadNendNativeAdForTitle() {
    createNativeAd(&Host::createNendNativeAdForTitle, NativeAdFrame::TITLE);
}

void NativeLauncher::showNendNativeAdForTitle() { forward(&Host::showNendNativeAdForTitle); }

void NativeLauncher::hideNendNativeAdForTitle() { forward(&Host::hideNendNativeAdForTitle); }

void NativeLauncher::loadNendNativeAdForSetting() {
    createNativeAd(&Host::createNendNativeAdForSetting, NativeAdFrame::SETTING);
}

void NativeLauncher::showNendNativeAdForSetting() { forward(&Host::showNendNativeAdForSetting); }

void NativeLauncher::hideNendNativeAdForSetting() { forward(&Host::hideNendNativeAdForSetting); }

void NativeLauncher::initAMoAdRectangle() {
    createNativeAd(&Host::createNendNativeAdForResult, NativeAdFrame::RESULT);
}

void NativeLauncher::showAMoAdRectangle() { forward(&Host::showNendNativeAdForResult); }

void NativeLauncher::hideAMoAdRectangle() { forward(&Host::hideNendNativeAdForResult); }

bool NativeLauncher::isReadyMovieAd() {
    Host* host = getHost();
    return host && host->isAdfurikun();
}

void NativeLauncher::playMovieAd() { forward(&Host::showAdfurikun); }

bool NativeLauncher::isInstalled(const std::string&) { return false; }

// Removing it first means that a listener registered twice is still told once. It moves to the end
// of the order.
void NativeLauncher::listen(MovieListener& listener) {
    stopListening(listener);
    movieListeners().push_back(&listener);
}

// Does nothing for a listener that is not registered.
void NativeLauncher::stopListening(MovieListener& listener) { std::erase(movieListeners(), &listener); }

// Despite its name it also reports that no movie is ready. The host is asked once, so every
// listener in this round hears the same answer.
void NativeLauncher::enableHeaderMovieAdBtn() {
    const bool ready = isReadyMovieAd();
    tellListeners([ready](MovieListener& listener) { listener.onMovieReadyChanged(ready); });
}

// The reward is credited and saved whatever is on screen; the screens listening show it.
void NativeLauncher::completeMovieReward() {
    // Credit and save come before the listeners, so the reward does not depend on what a screen
    // does with the notice. Each call credits again: the host must call it once per movie watched.
    DataManager* data = DataManager::getInstance();
    data->movieRewardAddCoin();
    data->save();
    const int coins = data->getCoin();
    tellListeners([coins](MovieListener& listener) { listener.onMovieRewarded(coins); });
}

// Goes straight to the audio manager, so it works without a host as well.
void NativeLauncher::bgmPause() { AudioManager::getInstance()->pauseBgm(); }

void NativeLauncher::bgmResume() { AudioManager::getInstance()->resumeBgm(); }
