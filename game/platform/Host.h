#pragma once

#include <string>

// The platform activity that hosts the game: advertising, shares, notifications,
// analytics and store pages. The phone has its own; the desktop logs and simulates.
class Host {
public:
    virtual ~Host() = default;
    virtual void sendScreen(const std::string& screenName) = 0;
    virtual void loadNendNativeAdForSetting() = 0;
    virtual void initAMoAdRectangle() = 0;
};
