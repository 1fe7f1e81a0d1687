/*
 * Puts a framed text and its OK button on a blocker supplied by the caller. Frame, button and
 * keepClear share the blocker's space, so they can be compared directly. Closing is left to onOk:
 * nothing here removes the window.
 */
#include "game/tutorial/ScriptWindow.h"

#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Scale9Sprite.h"
#include "game/progress/AudioManager.h"
#include "game/ui/GameFont.h"
#include "game/ui/PressedButton.h"
#include "game/ui/WindowFrame.h"

using namespace engine;

namespace {
constexpr float OK_GAP = 10;
// Room for the line of text that usually stands over what is kept in sight.
constexpr float CLEARANCE = 36;
}  // namespace

void ScriptWindow::open(Node& blocker, const std::string& text, float height, std::function<void()> onOk,
                        const Rect& keepClear) {
    Scale9Sprite* frame = WindowFrame::create(WIDTH, height);
    frame->setName(NAME);
    frame->setPosition(Director::getInstance()->getVisibleRect().getCentre());
    blocker.addChild(frame);
    Label* words = Label::createWithTTF(text, GAME_FONT, 28, {WIDTH - 100, 0});
    words->setTextColor(Color4B(51, 51, 51, 255));
    words->setHorizontalAlignment(TextHAlignment::LEFT);
    words->setAnchorPoint({0, 0.5f});
    words->setPosition(50, height / 2);
    frame->addChild(words);

    MenuItemSprite* ok = PressedButton::create("result/ok_btn.png", [onOk = std::move(onOk)](Ref*) {
        AudioManager::getInstance()->clickSe();
        onOk();
    });
    ok->setName(OK_NAME);
    ok->setAnchorPoint({0.5f, 1});
    // The button hangs from the frame's lower edge, so its place depends on the frame being
    // positioned first.
    ok->setPosition(frame->getPositionX(), frame->getBoundingBox().getMinY() - OK_GAP);
    const bool covers =
        frame->getBoundingBox().intersectsRect(keepClear) || ok->getBoundingBox().intersectsRect(keepClear);
    // An empty keepClear has no width and moves nothing. Otherwise both parts rise by the same
    // amount, until OK's bottom is CLEARANCE over the area: with its top at 400 and OK's bottom at
    // 300, the rise is 136.
    if (keepClear.size.width > 0 && covers) {
        const float rise = keepClear.getMaxY() + CLEARANCE - ok->getBoundingBox().getMinY();
        frame->setPositionY(frame->getPositionY() + rise);
        ok->setPositionY(ok->getPositionY() + rise);
    }
    Menu* menu = Menu::create(ok);
    menu->setName(OK_MENU_NAME);
    // At the origin the menu adds no offset, so the button's position counts in the blocker's
    // space.
    menu->setPosition(0, 0);
    blocker.addChild(menu);
}
