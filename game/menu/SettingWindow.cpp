#include "game/menu/SettingWindow.h"

#include <algorithm>

#include "engine/nodes/Menu.h"
#include "game/platform/HouseAdButton.h"
#include "game/platform/NativeLauncher.h"
#include "game/progress/AudioManager.h"
#include "game/progress/PlaySettings.h"
#include "game/ui/ModalLayer.h"
#include "game/ui/PressedButton.h"
#include "game/ui/SoundSwitchWindow.h"

using namespace engine;

namespace {
constexpr float OK_GAP = 20;
}  // namespace

void SettingWindow::open(Node& title, int tag) {
    NativeLauncher::hideNendNativeAdForTitle();
    ModalLayer* backdrop = ModalLayer::create();
    title.addChild(backdrop, tag, tag);
    // The native ad shares the house ad's box: with no house ad ready neither is shown.
    MenuItemSprite* ad = HouseAdButton::forHouseAd("TitleScene_Setting_");
    const std::vector<SoundSwitchWindow::Switch> play = {
        {"指の上に浮かせる", "LiftSwitch", PlaySettings::liftsForFinger, PlaySettings::setLiftsForFinger},
    };
    const SoundSwitchWindow::Built window = SoundSwitchWindow::create(
        "設定", ad ? SoundSwitchWindow::AdBox::KEEP : SoundSwitchWindow::AdBox::DROP, play);
    backdrop->addChild(window.frame);
    if (ad) NativeLauncher::showNendNativeAdForSetting();

    MenuItemSprite* ok = PressedButton::create("result/ok_btn.png", [backdrop](Ref*) { close(*backdrop); });
    ok->setName("OkBtn");
    // Under a short window OK follows its bottom edge rather than stay far below it.
    const Node* frame = window.frame;
    const float underFrame =
        frame->getPositionY() - frame->getContentSize().height / 2 - OK_GAP - ok->getContentSize().height / 2;
    const float okY = ad ? std::min(140.0f, underFrame) : underFrame;
    ok->setPosition(backdrop->getContentSize().width / 2, okY);
    Menu* menu = Menu::create(ok);
    menu->setName("OkMenu");
    menu->setPosition(0, 0);
    backdrop->addChild(menu);

    if (ad) {
        ad->setName("HouseAdSetting");
        ad->setAnchorPoint({0, 0.5f});
        ad->setPosition(window.frame->getContentSize().width / 2 + 5, window.seBottom - 140);
        Menu* ads = Menu::create(ad);
        ads->setPosition(0, 0);
        window.frame->addChild(ads);
    }
}

void SettingWindow::close(Node& backdrop) {
    AudioManager::getInstance()->clickSe();
    NativeLauncher::hideNendNativeAdForSetting();
    NativeLauncher::showNendNativeAdForTitle();
    backdrop.removeFromParent();
}
