/*
 * Builds a message window whose height follows the number of lines, and hangs it with its OK
 * button on a dimmed backdrop. The backdrop owns everything, so removing it closes the whole
 * window. Text is laid out in the frame's space, the button in the backdrop's.
 */
#include "game/ui/NoticeWindow.h"

#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Scale9Sprite.h"
#include "game/ui/GameLabel.h"
#include "game/ui/ModalLayer.h"
#include "game/ui/PressedButton.h"
#include "game/ui/ShrinkToFit.h"
#include "game/ui/WindowFrame.h"

using namespace engine;

namespace {
constexpr float LINE_HEIGHT = 56;
constexpr float TEXT_TOP = 60;
constexpr float BUTTON_ROOM = 130;
constexpr float TEXT_SIZE = 30;
const Color4B TEXT_COLOR(51, 51, 51, 255);
}  // namespace

void NoticeWindow::open(Node& parent, const std::vector<std::string>& lines, std::function<void()> onOk,
                        const std::string& name) {
    ModalLayer* backdrop = ModalLayer::create();
    backdrop->setName(name);
    parent.addChild(backdrop, 100);
    // Two lines give 60 + 2 * 56 + 130 = 302.
    const float height = TEXT_TOP + LINE_HEIGHT * static_cast<float>(lines.size()) + BUTTON_ROOM;
    Scale9Sprite* frame = WindowFrame::create(WIDTH, height);
    frame->setName("Frame");
    frame->setPosition(Director::getInstance()->getVisibleRect().getCentre());
    backdrop->addChild(frame);
    for (size_t i = 0; i < lines.size(); ++i) {
        Label* line = GameLabel::create(lines[i], TEXT_SIZE, TEXT_COLOR);
        line->setName("Line" + std::to_string(i));
        // The half step centres a line in its slot: at height 302 the first sits at y 214, the
        // second at 158.
        line->setPosition(WIDTH / 2, height - TEXT_TOP - LINE_HEIGHT * (static_cast<float>(i) + 0.5f));
        ShrinkToFit::width(*line, WIDTH - 2 * (WindowFrame::INSET + 20));
        frame->addChild(line);
    }
    MenuItemSprite* ok = PressedButton::create("result/ok_btn.png", [backdrop, onOk = std::move(onOk)](Ref*) {
        // The removal comes last because it can free this closure and the onOk inside it. An empty
        // onOk just closes the window.
        if (onOk) onOk();
        backdrop->removeFromParent();
    });
    ok->setName("OkBtn");
    // The menu sits at the backdrop's origin, so the frame's position serves unchanged; the
    // button's centre is 70 above the frame's lower edge.
    ok->setPosition(frame->getPositionX(), frame->getBoundingBox().getMinY() + BUTTON_ROOM / 2 + 5);
    Menu* menu = Menu::create(ok);
    menu->setName("OkMenu");
    menu->setPosition(0, 0);
    backdrop->addChild(menu);
}
