/*
 * Lays the sound settings over the title inside a modal layer. The title's native ad is hidden
 * while the window is up and the setting's own is shown instead; OK reverses that swap and removes
 * the modal together with the window and its buttons.
 */
#include "game/menu/SettingWindow.h"

#include "engine/nodes/Menu.h"
#include "game/platform/HouseAdButton.h"
#include "game/platform/NativeLauncher.h"
#include "game/progress/AudioManager.h"
#include "game/ui/ModalLayer.h"
#include "game/ui/PressedButton.h"
#include "game/ui/SoundSwitchWindow.h"

using namespace engine;

void SettingWindow::open(Node& title, int tag) {
    NativeLauncher::hideNendNativeAdForTitle();
    ModalLayer* backdrop = ModalLayer::create();
    title.addChild(backdrop, tag, tag);
    const SoundSwitchWindow::Built window = SoundSwitchWindow::create("設定");
    backdrop->addChild(window.frame);
    NativeLauncher::showNendNativeAdForSetting();

    MenuItemSprite* ok = PressedButton::create("result/ok_btn.png", [backdrop](Ref*) {
        AudioManager::getInstance()->clickSe();
        NativeLauncher::hideNendNativeAdForSetting();
        NativeLauncher::showNendNativeAdForTitle();
        // Comes last, because it takes down the button whose callback is running.
        backdrop->removeFromParent();
    });
    ok->setName("OkBtn");
    ok->setPosition(backdrop->getContentSize().width / 2, 140);
    Menu* menu = Menu::create(ok);
    menu->setName("OkMenu");
    menu->setPosition(0, 0);
    backdrop->addChild(menu);

    // May be null, and the window then opens without it. Being a child of the frame, it is placed
    // in frame coordinates, unlike the OK button.
    if (MenuItemSprite* ad = HouseAdButton::forHouseAd("TitleScene_Setting_")) {
        ad->setName("HouseAdSetting");
        ad->setAnchorPoint({0, 0.5f});
        ad->setPosition(window.frame->getContentSize().width / 2 + 5, window.seBottom - 140);
        Menu* ads = Menu::create(ad);
        ads->setPosition(0, 0);
        window.frame->addChild(ads);
    }
}
