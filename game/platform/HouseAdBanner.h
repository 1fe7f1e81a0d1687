#pragma once

#include "game/platform/HouseAd.h"

// A loading-screen banner: the same texts as a house ad, read from the same keys.
struct HouseAdBanner : HouseAd {};
