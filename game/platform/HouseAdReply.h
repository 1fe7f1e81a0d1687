#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/platform/HouseAd.h"
#include "game/platform/HouseAdBanner.h"
#include "game/platform/PopUp.h"

// The info reply of the house-ad server, read leniently: an element that is not an
// object or a field of the wrong type is skipped, everything else is kept.
struct HouseAdReply {
    std::vector<HouseAd> ads;
    std::vector<HouseAdBanner> banners;
    PopUp popUp;

    // Nothing when the text is not a JSON object.
    static std::optional<HouseAdReply> parse(const std::string& body);
    // Only such an identifier is ever put into a store link.
    static bool isStoreId(const std::string& appId);
};
