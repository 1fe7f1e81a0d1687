/*
 * Reads the server's JSON text into ad, banner and pop-up records. parse insists only on an object
 * at the top; the helpers below it take what fits and leave the defaults elsewhere. Ads and
 * banners go through one template because their keys are the same, and isStoreId decides in the
 * end which records survive.
 */
#include "game/platform/HouseAdReply.h"

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// A missing key or a value that is not a string leaves the field as it was, which lets several
// pop-up elements build up one record.
void readText(const json& element, const char* key, std::string& field) {
    const auto found = element.find(key);
    if (found != element.end() && found->is_string()) field = found->get<std::string>();
}

// The integer part, kept inside int.
void readVersion(const json& element, int& version) {
    const auto found = element.find("version");
    if (found == element.end() || !found->is_number()) return;
    // Truncation goes toward zero: 2.9 becomes 2 and -2.9 becomes -2.
    const double value = std::trunc(found->get<double>());
    if (std::isnan(value)) return;
    // The limits are tested before the cast because converting an out-of-range double to int is
    // undefined. A version of 1e12 becomes INT_MAX.
    version = value >= INT_MAX ? INT_MAX : value <= INT_MIN ? INT_MIN : static_cast<int>(value);
}

template <typename Ad>
std::vector<Ad> readAds(const json& reply, const char* key) {
    std::vector<Ad> ads;
    const auto list = reply.find(key);
    if (list == reply.end() || !list->is_array()) return ads;
    for (const json& element : *list) {
        if (!element.is_object()) continue;
        Ad ad;
        readText(element, "iosurlschemes", ad.appId);
        readText(element, "iosurl", ad.iosUrl);
        readText(element, "imageurl", ad.imageUrl);
        // An ad without an identifier is dropped here too, since the empty string fails the test.
        if (HouseAdReply::isStoreId(ad.appId)) ads.push_back(ad);
    }
    return ads;
}

// Each element overwrites the fields it carries.
PopUp readPopUp(const json& reply) {
    PopUp popUp;
    const auto list = reply.find("popup");
    if (list == reply.end() || !list->is_array()) return popUp;
    for (const json& element : *list) {
        if (!element.is_object()) continue;
        readText(element, "urlschemes", popUp.appId);
        readText(element, "iosurl", popUp.iosUrl);
        readText(element, "text", popUp.text);
        readVersion(element, popUp.version);
    }
    // Checked after the loop, as the identifier may come from any element. A refusal discards the
    // text and version as well.
    if (!HouseAdReply::isStoreId(popUp.appId)) return PopUp{};
    return popUp;
}

}  // namespace

std::optional<HouseAdReply> HouseAdReply::parse(const std::string& body) {
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    const json reply = json::parse(body, nullptr, false);
    if (reply.is_discarded() || !reply.is_object()) return std::nullopt;
    return HouseAdReply{readAds<HouseAd>(reply, "housead"), readAds<HouseAdBanner>(reply, "houseadbanner"),
                        readPopUp(reply)};
}

bool HouseAdReply::isStoreId(const std::string& appId) {
    if (appId.empty()) return false;
    // A character such as '&' could add a parameter to the store link, so "a.b_1" passes and "a&b"
    // does not.
    for (const char c : appId) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '_';
        if (!plain) return false;
    }
    return true;
}
