/*
 * Decides whether the title shows a notice and builds it. openIfNew compares the version of the
 * fetched notice with the saved one, stores the new version, and then hangs a modal layer with a
 * frame, the text and two buttons on the title.
 */
#include "game/menu/HouseAdPopUp.h"

#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "game/platform/HouseAdButton.h"
#include "game/platform/HouseAdManager.h"
#include "game/platform/NativeLauncher.h"
#include "game/progress/AudioManager.h"
#include "game/progress/DataManager.h"
#include "game/ui/GameFont.h"
#include "game/ui/ModalLayer.h"
#include "game/ui/PressedButton.h"
#include "game/ui/WindowFrame.h"

using namespace engine;

std::string HouseAdPopUp::displayText(const std::string& text) {
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash followed by n becomes one line break and both characters are consumed; a
        // backslash before another character, or at the very end, is kept as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            shown += '\n';
            ++i;
        } else {
            shown += text[i];
        }
    }
    return shown;
}

void HouseAdPopUp::openIfNew(Node& title, int tag) {
    HouseAdManager* manager = HouseAdManager::getInstance();
    if (!manager->checkPopUp()) return;
    const PopUp popUp = manager->getPopUp();
    DataManager* data = DataManager::getInstance();
    // Only a higher version opens: with 3 saved, a notice numbered 2 or 3 is dropped and 4 is
    // shown.
    if (data->getPopupVersion() >= popUp.version) return;
    data->setPopupVersion(popUp.version);
    data->save();
    NativeLauncher::sendScreen("ShowPopUpWindow");

    ModalLayer* modal = ModalLayer::create();
    modal->setName("HouseAdPopUp");
    title.addChild(modal, tag, tag);
    const Vec2 centre = Director::getInstance()->getVisibleRect().getCentre();
    Node* frame = WindowFrame::create(WIDTH, HEIGHT);
    frame->setPosition(centre);
    modal->addChild(frame);
    // The text wraps at 405 wide; a height of 0 sets no limit on the number of lines.
    Label* text = Label::createWithTTF(displayText(popUp.text), GAME_FONT, 24, {WIDTH - 100, 0},
                                       TextHAlignment::CENTER);
    text->setTextColor(Color4B(51, 51, 51, 255));
    text->setPosition(WIDTH / 2, HEIGHT / 2);
    frame->addChild(text);

    // The callback captures its own copy, because popUp is gone once this function returns, long
    // before a tap.
    const std::string appId = popUp.appId;
    MenuItemSprite* details = PressedButton::create("title/desc_btn.png", [appId](Ref*) {
        NativeLauncher::sendScreen("PopUp_" + appId);
        NativeLauncher::openUrl(HouseAdButton::STORE_LINK + appId);
    });
    details->setName("DescBtn");
    MenuItemSprite* close = PressedButton::create("title/close_btn.png", [modal](Ref*) {
        AudioManager::getInstance()->clickSe();
        modal->removeFromParent();
    });
    close->setName("CloseBtn");
    // The buttons belong to the modal, not the frame, so they are placed from the screen centre,
    // 10 below the frame's lower edge.
    const float buttonsY = centre.y - HEIGHT / 2 - 10 - details->getContentSize().height / 2;
    // With opposite anchors the buttons grow away from the centre and keep a gap of 10, whatever
    // their widths.
    details->setAnchorPoint({0, 0.5f});
    details->setPosition(centre.x + 5, buttonsY);
    close->setAnchorPoint({1, 0.5f});
    close->setPosition(centre.x - 5, buttonsY);
    Menu* menu = Menu::create(details, close);
    menu->setPosition(0, 0);
    modal->addChild(menu);
}
