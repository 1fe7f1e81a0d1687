/*
 * Joins the store's web host and the given identifier into an https address.
 */
#include "game/platform/PlatformSettings.h"

std::string PlatformSettings::storePageUrl(const std::string& appId) {
    return std::string("https://") + STORE_WEB_HOST + "/store/apps/details?id=" + appId;
}
