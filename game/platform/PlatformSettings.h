#pragma once

#include <string>

// The build's settings for the store and sharing, kept together so a release changes
// them in one place.
class PlatformSettings {
public:
    // The application's identifier in the store.
    static constexpr const char* STORE_ID = "com.zavedod.tsumekomitrain";
    // The store's web host, for the page address that the Facebook share carries.
    static constexpr const char* STORE_WEB_HOST = "play.google.com";
    // The application's page on the maker's site, appended to the Twitter and LINE texts.
    static constexpr const char* SHARE_LINK = "https://zavedod.example/tsumekomiTrain/";

    // The store's web page of an application, this one by default.
    static std::string storePageUrl(const std::string& appId = STORE_ID);
};
