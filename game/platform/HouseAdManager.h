#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "game/platform/HouseAd.h"
#include "game/platform/HouseAdBanner.h"
#include "game/platform/HouseAdReply.h"
#include "game/platform/PixelBudget.h"
#include "game/platform/PopUp.h"

namespace engine {
struct HttpResponse;
}

// The maker's other apps, promoted on the title, the settings and pause windows and the
// loading screen. One info request per launch; the pictures are cached in the writable
// folder under their file names and fetched again only when the cached one is damaged.
// Whatever the server says, a launch fetches two pictures at a time and 16 MB in all, and
// decodes no more than MAX_LAUNCH_PIXELS of them.
class HouseAdManager {
public:
    static constexpr const char* INFO_PATH = "/tsumekomiTrain/info.php";
    static constexpr const char* CONTENT_TYPE = "Content-Type: application/json; charset=utf-8";
    static constexpr size_t MAX_REPLY_BYTES = 256 * 1024;
    static constexpr size_t MAX_PICTURE_BYTES = 4 * 1024 * 1024;
    static constexpr int MAX_TRANSFERS = 2;
    static constexpr size_t MAX_LAUNCH_BYTES = 16 * 1024 * 1024;
    // Eight pictures of the largest size decoded, whatever the server says.
    static constexpr int64_t MAX_LAUNCH_PIXELS = 32 * 1024 * 1024;

    static HouseAdManager* getInstance();

    // The server's scheme, host and port ("http://127.0.0.1:8080"), or "off" for none;
    // false (and no change) for anything else.
    bool setEndpoint(const std::string& base);

    void requestInfo();
    // What a successful info reply does: keep its records, then cache their pictures.
    void takeReply(const HouseAdReply& reply);
    bool checkHouseAd();
    HouseAd getHouseAd() const { return houseAds_.front(); }
    bool checkHouseAdBanner();
    HouseAdBanner getHouseAdBanner() const { return banners_.front(); }
    bool checkPopUp() const { return popUp_.version > 0; }
    PopUp getPopUp() const { return popUp_; }

    void cachingHouseAdImg();
    void cachingHouseAdBannerImg();
    static std::string getFileName(const std::string& address);

    bool isInstalled(const HouseAd& ad) const;
    void removeInstalled();

    // Back to a fresh process with the built-in endpoint (tests).
    void reset();

private:
    HouseAdManager();
    struct Fetch {
        std::string url;
        std::string path;
    };

    void onInfoReply(const engine::HttpResponse& response);
    template <typename Ad>
    void cachePictures(std::vector<Ad>& ads);
    // Starts waiting fetches while the transfers and the launch's bytes allow.
    void fetchNext();
    void onPicture(const engine::HttpResponse& response, const std::string& path, size_t reserved);
    std::set<std::string> namedPictures() const;

    std::string endpoint_;
    std::vector<HouseAd> houseAds_;
    std::vector<HouseAdBanner> banners_;
    PopUp popUp_;
    std::set<std::string> fetched_;  // cache paths requested in this process
    std::deque<Fetch> waiting_;
    int transfers_ = 0;
    size_t launchBytes_ = 0;  // received, or reserved by a transfer under way
    PixelBudget launchPixels_{MAX_LAUNCH_PIXELS};
    int generation_ = 0;      // a reset's mark: replies of an earlier launch count for nothing
};
