/*
 * Turns a ready house ad into a menu button. Both factories run the manager's check first, since
 * that call shuffles the list and confirms the pictures, and only then read the front record. They
 * share one builder, so ads and banners report and open in the same way.
 */
#include "game/platform/HouseAdButton.h"

#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Sprite.h"
#include "game/platform/HouseAdManager.h"
#include "game/platform/NativeLauncher.h"

using namespace engine;

MenuItemSprite* HouseAdButton::forHouseAd(const std::string& screenPrefix) {
    HouseAdManager* manager = HouseAdManager::getInstance();
    if (!manager->checkHouseAd()) return nullptr;
    const HouseAd ad = manager->getHouseAd();
    return create(ad.appId, ad.imagePath, screenPrefix);
}

MenuItemSprite* HouseAdButton::forBanner(const std::string& screenPrefix) {
    HouseAdManager* manager = HouseAdManager::getInstance();
    if (!manager->checkHouseAdBanner()) return nullptr;
    const HouseAdBanner banner = manager->getHouseAdBanner();
    return create(banner.appId, banner.imagePath, screenPrefix);
}

MenuItemSprite* HouseAdButton::create(const std::string& appId, const std::string& imagePath,
                                      const std::string& screenPrefix) {
    // Without a picture there is no button, so callers must expect nullptr even after a passed
    // check.
    Sprite* picture = Sprite::create(imagePath);
    if (!picture) return nullptr;
    const std::string link = STORE_LINK + appId;
    const std::string screen = screenPrefix + appId;
    // Both strings are captured by value because a tap comes long after this call has returned.
    return MenuItemSprite::create(picture, picture, [link, screen](Ref*) {
        NativeLauncher::sendScreen(screen);
        NativeLauncher::openUrl(link);
    });
}
