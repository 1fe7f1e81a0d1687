#include "game/menu/SettingWindow.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/media/PhoneFeatures.h"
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
constexpr float SCREEN_GAP = 8;  // the least room between OK and the bottom of the screen

// How a round is played, then what the phone offers where it does.
std::vector<SoundSwitchWindow::Switch> playSwitches() {
    std::vector<SoundSwitchWindow::Switch> rows = {
        {"指の上に浮かせる", "LiftSwitch", PlaySettings::liftsForFinger, PlaySettings::setLiftsForFinger},
        {"タップで動かす", "TapOnlySwitch", PlaySettings::tapOnly, PlaySettings::setTapOnly},
        {"左きき", "LeftHandedSwitch", PlaySettings::leftHanded, PlaySettings::setLeftHanded},
    };
    const PhoneFeatures& phone = PhoneFeatures::get();
    if (phone.canFillScreen())
        rows.push_back(
            {"全画面", "FullscreenSwitch", PlaySettings::fillsScreen, PlaySettings::setFillsScreen});
    if (phone.canVibrate())
        rows.push_back({"振動", "VibrationSwitch", PlaySettings::vibrates, PlaySettings::setVibrates});
    return rows;
}

float bottomOf(const Node& frame) { return frame.getPositionY() - frame.getContentSize().height / 2; }
}  // namespace

void SettingWindow::open(Node& title, int tag) {
    NativeLauncher::hideNendNativeAdForTitle();
    ModalLayer* backdrop = ModalLayer::create();
    title.addChild(backdrop, tag, tag);
    // The native ad shares the house ad's box: with no house ad ready neither is shown.
    MenuItemSprite* ad = HouseAdButton::forHouseAd("TitleScene_Setting_");
    const SoundSwitchWindow::Built window = SoundSwitchWindow::create(
        "設定", ad ? SoundSwitchWindow::AdBox::KEEP : SoundSwitchWindow::AdBox::DROP, playSwitches());
    backdrop->addChild(window.frame);
    if (ad) NativeLauncher::showNendNativeAdForSetting();

    MenuItemSprite* ok = PressedButton::create("result/ok_btn.png", [backdrop](Ref*) { close(*backdrop); });
    ok->setName("OkBtn");
    const float okH = ok->getContentSize().height;
    // A window of many switches rises until OK fits under it on the screen.
    const float lowest = Director::getInstance()->getVisibleRect().getMinY() + SCREEN_GAP + okH + OK_GAP;
    Node* frame = window.frame;
    frame->setPositionY(frame->getPositionY() + std::max(0.0f, lowest - bottomOf(*frame)));
    // OK follows the window's bottom edge rather than stay far below a short one.
    ok->setPosition(backdrop->getContentSize().width / 2, bottomOf(*frame) - OK_GAP - okH / 2);
    Menu* menu = Menu::create(ok);
    menu->setName("OkMenu");
    menu->setPosition(0, 0);
    backdrop->addChild(menu);

    if (ad) {
        ad->setName("HouseAdSetting");
        ad->setAnchorPoint({0, 0.5f});
        ad->setPosition(frame->getContentSize().width / 2 + 5, window.seBottom - 140);
        Menu* ads = Menu::create(ad);
        ads->setName("Ads");
        ads->setPosition(0, 0);
        frame->addChild(ads);
    }
}

void SettingWindow::close(Node& backdrop) {
    AudioManager::getInstance()->clickSe();
    NativeLauncher::hideNendNativeAdForSetting();
    NativeLauncher::showNendNativeAdForTitle();
    backdrop.removeFromParent();
}
