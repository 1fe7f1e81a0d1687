#include "game/platform/PlatformSettings.h"

std::string PlatformSettings::storePageUrl() {
    return std::string("https://") + STORE_WEB_HOST + "/store/apps/details?id=" + STORE_ID;
}
