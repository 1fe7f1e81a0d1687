/*
 * Fetches the list of house ads, downloads their pictures into the cache and offers an ad only
 * once its whole list has pictures on disk. A reply runs from requestInfo through onInfoReply to
 * takeReply, which queues the pictures still needed; fetchNext starts transfers, and onPicture
 * frees each one's slot and calls fetchNext again until the queue is empty. Ads and banners share
 * the queue, the transfer count and the launch's byte and pixel budgets.
 */
#include "game/platform/HouseAdManager.h"

#include <algorithm>
#include <random>
#include <set>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/media/HttpClient.h"
#include "game/platform/HouseAdPicture.h"
#include "game/platform/NativeLauncher.h"

using namespace engine;

namespace {

HttpRequest getRequest(const std::string& url, size_t maxBytes) {
    HttpRequest request;
    request.url = url;
    request.headers = {HouseAdManager::CONTENT_TYPE};
    request.maxBodyBytes = maxBytes;
    return request;
}

// A fresh shuffle on every call, then every picture must be on disk.
template <typename Ad>
bool shuffleAndCheck(std::vector<Ad>& ads) {
    // Without this an empty list would pass all_of, and the caller would then take the front of an
    // empty vector.
    if (ads.empty()) return false;
    std::mt19937 generator(std::random_device{}());
    // Swaps each element with a random one at or before it, itself included, which makes every
    // order equally likely. The front is the ad the getters return.
    for (size_t i = 1; i < ads.size(); ++i) {
        std::uniform_int_distribution<size_t> pick(0, i);
        std::swap(ads[i], ads[pick(generator)]);
    }
    // A single ad with a refused name or an absent file holds back the whole list.
    return std::all_of(ads.begin(), ads.end(), [](const Ad& ad) {
        return !ad.imagePath.empty() && FileUtils::getInstance()->isFileExist(ad.imagePath);
    });
}

}  // namespace

HouseAdManager* HouseAdManager::getInstance() {
    static HouseAdManager manager;
    return &manager;
}

HouseAdManager::HouseAdManager() {
    // A refused address leaves endpoint_ empty, and requestInfo then sends nothing.
    if (!setEndpoint(TSUMEKOMI_HOUSE_ADS))
        log("house ads: the built-in endpoint \"%s\" is not a server", TSUMEKOMI_HOUSE_ADS);
}

bool HouseAdManager::setEndpoint(const std::string& base) {
    if (base == "off") {
        endpoint_.clear();
        return true;
    }
    // rfind at position 0 tests for a prefix; the result is the prefix's length, or 0 for any
    // other scheme.
    const size_t scheme = base.rfind("http://", 0) == 0 ? 7 : base.rfind("https://", 0) == 0 ? 8 : 0;
    const bool hostAndPort =
        scheme && base.size() > scheme && base.find_first_of("/?#@ \t\r\n", scheme) == std::string::npos;
    if (hostAndPort) endpoint_ = base;
    return hostAndPort;
}

void HouseAdManager::requestInfo() {
    if (endpoint_.empty()) return;
    HttpClient::getInstance()->send(getRequest(endpoint_ + INFO_PATH, MAX_REPLY_BYTES),
                                    [this](const HttpResponse& response) { onInfoReply(response); });
}

// A failed or refused reply leaves the ads already held as they were.
void HouseAdManager::onInfoReply(const HttpResponse& response) {
    if (!response.succeeded) {
        log("house ads: unavailable (%s)", response.error.c_str());
        return;
    }
    std::string refusal;
    std::optional<HouseAdReply> reply =
        HouseAdReply::parse(std::string(response.body.begin(), response.body.end()), &refusal);
    if (!reply) {
        log("house ads: %s; refused", refusal.c_str());
        return;
    }
    takeReply(*reply);
}

// Ads that share a file name share one picture, fetched once; a cached picture that no
// longer decodes is dropped and fetched again.
template <typename Ad>
void HouseAdManager::cachePictures(std::vector<Ad>& ads) {
    for (Ad& ad : ads) {
        // Set before any of the skips below, so ads sharing a picture each know its path.
        ad.imagePath = HouseAdPicture::cachePath(getFileName(ad.imageUrl));
        if (ad.imagePath.empty()) {
            log("house ad picture name refused: %s", ad.imageUrl.c_str());
            continue;
        }
        // insert tells whether the path is new; one already handled in this process is neither
        // examined nor queued again.
        if (!fetched_.insert(ad.imagePath).second) continue;
        if (FileUtils::getInstance()->isFileExist(ad.imagePath)) {
            const HouseAdPicture::Verdict verdict = HouseAdPicture::examine(ad.imagePath, launchPixels_);
            if (verdict == HouseAdPicture::Verdict::Usable) log("fileあり");
            // Only a damaged file is replaced; any other verdict keeps it without a download.
            if (verdict != HouseAdPicture::Verdict::Damaged) continue;
            HouseAdPicture::drop(ad.imagePath);
        }
        waiting_.push_back({ad.imageUrl, ad.imagePath});
    }
    fetchNext();
}

void HouseAdManager::fetchNext() {
    while (transfers_ < MAX_TRANSFERS && !waiting_.empty()) {
        if (launchBytes_ >= MAX_LAUNCH_BYTES) {
            log("house ads: this launch's %zu bytes for pictures are spent; %zu pictures wait for the next",
                MAX_LAUNCH_BYTES, waiting_.size());
            // The dropped paths stay in fetched_, so this process does not ask for them again.
            waiting_.clear();
            return;
        }
        // A copy, because pop_front destroys the element.
        const Fetch fetch = waiting_.front();
        waiting_.pop_front();
        // With 14 MB counted, only 2 MB are reserved instead of 4. The same number caps the
        // reply's body, so transfers running side by side cannot pass the launch's total together.
        const size_t reserved = std::min(MAX_PICTURE_BYTES, MAX_LAUNCH_BYTES - launchBytes_);
        launchBytes_ += reserved;
        ++transfers_;
        HttpClient::getInstance()->send(
            getRequest(fetch.url, reserved),
            [this, path = fetch.path, reserved, generation = generation_](const HttpResponse& response) {
                // A reset has already zeroed the counters; letting an older reply through would
                // take transfers_ below 0.
                if (generation == generation_) onPicture(response, path, reserved);
            });
    }
}

void HouseAdManager::onPicture(const HttpResponse& response, const std::string& path, size_t reserved) {
    --transfers_;
    // Gives back what was not used: of 4 MB reserved for a 1 MB body, 3 MB return. The min keeps
    // the unsigned subtraction from wrapping if a body is larger than its reserve.
    launchBytes_ -= reserved - std::min(reserved, response.body.size());
    if (!response.succeeded) {
        log("house ad picture not fetched: %s", response.error.c_str());
    } else if (HouseAdPicture::save(response.body, path, launchPixels_)) {
        HouseAdPicture::trimCache(namedPictures());
    }
    // Called after a failure too, so that one lost picture does not stall the rest.
    fetchNext();
}

std::set<std::string> HouseAdManager::namedPictures() const {
    std::set<std::string> named;
    for (const HouseAd& ad : houseAds_) named.insert(ad.imagePath);
    for (const HouseAdBanner& banner : banners_) named.insert(banner.imagePath);
    return named;
}

// Ads and banners are added to those already held, while the pop-up is replaced.
void HouseAdManager::takeReply(const HouseAdReply& reply) {
    houseAds_.insert(houseAds_.end(), reply.ads.begin(), reply.ads.end());
    banners_.insert(banners_.end(), reply.banners.begin(), reply.banners.end());
    popUp_ = reply.popUp;
    log("house ads: %zu ads, %zu banners, pop-up version %d", houseAds_.size(), banners_.size(),
        popUp_.version);
    cachingHouseAdImg();
    cachingHouseAdBannerImg();
    // Comes after both caching calls, since they fill in the image paths that namedPictures
    // collects.
    HouseAdPicture::trimCache(namedPictures());
}

bool HouseAdManager::checkHouseAd() { return shuffleAndCheck(houseAds_); }
bool HouseAdManager::checkHouseAdBanner() { return shuffleAndCheck(banners_); }
void HouseAdManager::cachingHouseAdImg() { cachePictures(houseAds_); }
void HouseAdManager::cachingHouseAdBannerImg() { cachePictures(banners_); }

// The part after the last slash, or the whole text if there is none; an address ending in a slash
// gives an empty name.
std::string HouseAdManager::getFileName(const std::string& address) {
    const size_t slash = address.rfind('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

bool HouseAdManager::isInstalled(const HouseAd& ad) const { return NativeLauncher::isInstalled(ad.appId); }

// Touches the house ads only, not the banners. It may empty the list, and checkHouseAd then
// answers false.
void HouseAdManager::removeInstalled() {
    std::erase_if(houseAds_, [this](const HouseAd& ad) { return isInstalled(ad); });
}

void HouseAdManager::reset() {
    houseAds_.clear();
    banners_.clear();
    popUp_ = PopUp{};
    fetched_.clear();
    waiting_.clear();
    transfers_ = 0;
    launchBytes_ = 0;
    launchPixels_ = PixelBudget(MAX_LAUNCH_PIXELS);
    // Counted up, never set back, so that replies to requests sent before the reset can be told
    // apart.
    ++generation_;
    // setEndpoint keeps the old value when it refuses a new one, so the old one is cleared first.
    endpoint_.clear();
    setEndpoint(TSUMEKOMI_HOUSE_ADS);
}
