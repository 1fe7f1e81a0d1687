#pragma once

#include <string>

// One house ad: another app of the maker, with its cached picture.
struct HouseAd {
    std::string appId;      // the store identifier
    std::string iosUrl;     // kept only
    std::string imageUrl;   // where the picture is fetched from
    std::string imagePath;  // the cached picture; empty when its name cannot be cached
};
