/*
 * Turns the server's JSON text into ads, banners and a pop-up. The pop-up is read first, because
 * its text is measured along with the lengths of the two lists; the ads and banners are copied out
 * only once these limits hold. Ads, banners and the pop-up each need an identifier that passes
 * isStoreId, or they are left out. Malformed text leads to a refusal, not to an exception.
 */
#include "game/platform/HouseAdReply.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Utf8.h"

using nlohmann::json;

namespace {

// A missing key or a value that is not a string leaves the field as it was, which keeps defaults
// and, in readPopUp, what an earlier element set.
void readText(const json& element, const char* key, std::string& field) {
    const auto found = element.find(key);
    if (found != element.end() && found->is_string()) field = found->get<std::string>();
}

// The integer part, kept inside int.
void readVersion(const json& element, int& version) {
    const auto found = element.find("version");
    if (found == element.end() || !found->is_number()) return;
    // Cuts toward zero: 2.9 becomes 2 and -2.9 becomes -2.
    const double value = std::trunc(found->get<double>());
    if (std::isnan(value)) return;
    // The limits are compared as doubles before the cast, since casting a double outside int's
    // range is undefined. 3e9 becomes INT_MAX.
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
        // Only the identifier decides; an ad without a link or picture address is kept.
        if (HouseAdReply::isStoreId(ad.appId)) ads.push_back(ad);
    }
    return ads;
}

// Each element overwrites the fields it carries.
PopUp readPopUp(const json& reply) {
    // The elements merge into one pop-up: [{"text":"A"},{"version":2}] gives the text A with
    // version 2.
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
    // A pop-up without a usable identifier is emptied whole, so its text no longer counts against
    // the limits either.
    if (!HouseAdReply::isStoreId(popUp.appId)) return PopUp{};
    return popUp;
}

// Counts the raw elements, including those readAds would skip.
size_t listSize(const json& reply, const char* key) {
    const auto list = reply.find(key);
    return list != reply.end() && list->is_array() ? list->size() : 0;
}

// Lines break at "\n" (backslash, n), as the pop-up shows them, and at real line breaks.
size_t lines(const std::string& text) {
    // A text without breaks is one line, and so is an empty one.
    size_t count = 1 + static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 2)) ++count;
    return count;
}

// Gives the first limit passed, in the order listed, or "" when all hold. Twenty ads pass; 21 give
// "21 ads, more than 20".
std::string overBudget(const json& reply, const PopUp& popUp) {
    const auto beyond = [](size_t count, size_t most, const char* what) {
        return count > most ? std::to_string(count) + " " + what + ", more than " + std::to_string(most) : "";
    };
    for (std::string fault :
         {beyond(listSize(reply, "housead"), HouseAdReply::MAX_ADS, "ads"),
          beyond(listSize(reply, "houseadbanner"), HouseAdReply::MAX_BANNERS, "banners"),
          beyond(engine::utf8Characters(popUp.text), HouseAdReply::MAX_POPUP_CHARACTERS, "characters of pop-up text"),
          beyond(lines(popUp.text), HouseAdReply::MAX_POPUP_LINES, "lines of pop-up text")}) {
        if (!fault.empty()) return fault;
    }
    return "";
}

}  // namespace

std::optional<HouseAdReply> HouseAdReply::parse(const std::string& body, std::string* refusal) {
    // The false turns exceptions off: bad text comes back as a discarded value, tested next.
    const json reply = json::parse(body, nullptr, false);
    if (reply.is_discarded() || !reply.is_object()) {
        if (refusal) *refusal = "the reply is not a JSON object";
        return std::nullopt;
    }
    const PopUp popUp = readPopUp(reply);
    if (std::string fault = overBudget(reply, popUp); !fault.empty()) {
        if (refusal) *refusal = "the reply holds " + fault;
        return std::nullopt;
    }
    return HouseAdReply{readAds<HouseAd>(reply, "housead"), readAds<HouseAdBanner>(reply, "houseadbanner"),
                        popUp};
}

// Characters such as '/', '?' and '&' are not accepted, so an identifier cannot add a path or a
// parameter to a link.
bool HouseAdReply::isStoreId(const std::string& appId) {
    if (appId.empty()) return false;
    for (const char c : appId) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '_';
        if (!plain) return false;
    }
    return true;
}
