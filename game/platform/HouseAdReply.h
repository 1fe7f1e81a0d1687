#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/platform/HouseAd.h"
#include "game/platform/HouseAdBanner.h"
#include "game/platform/PopUp.h"

// The info reply of the house-ad server, read leniently: an element that is not an
// object or a field of the wrong type is skipped, everything else is kept. A reply beyond
// the budgets is refused whole: no screen shows more, and a hostile one cannot make a
// label or a picture queue of gigabytes.
struct HouseAdReply {
    static constexpr size_t MAX_ADS = 20;
    static constexpr size_t MAX_BANNERS = 20;
    static constexpr size_t MAX_POPUP_CHARACTERS = 1000;
    static constexpr size_t MAX_POPUP_LINES = 30;

    std::vector<HouseAd> ads;
    std::vector<HouseAdBanner> banners;
    PopUp popUp;

    // Nothing when the text is not a JSON object or passes a budget; then `refusal` says why.
    static std::optional<HouseAdReply> parse(const std::string& body, std::string* refusal = nullptr);
    // Only such an identifier is ever put into a store link.
    static bool isStoreId(const std::string& appId);
};
