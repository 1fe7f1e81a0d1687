#pragma once

#include <string>

#include "engine/nodes/MenuItemSprite.h"

// The house ad of a screen as a button: its cached picture for both looks; a tap reports
// the screen's name for the ad and opens the ad's store page. No click sound.
class HouseAdButton {
public:
    static constexpr const char* STORE_LINK = "market://details?id=";

    // A random ready house ad, or nullptr when none is ready. The analytics name of a tap
    // is `screenPrefix` followed by the ad's store identifier.
    static engine::MenuItemSprite* forHouseAd(const std::string& screenPrefix);
    // The same for the loading screen's banners.
    static engine::MenuItemSprite* forBanner(const std::string& screenPrefix);

private:
    static engine::MenuItemSprite* create(const std::string& appId, const std::string& imagePath,
                                          const std::string& screenPrefix);
};
