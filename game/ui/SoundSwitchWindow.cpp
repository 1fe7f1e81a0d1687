#include "game/ui/SoundSwitchWindow.h"

#include "engine/core/Director.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/MenuItemToggle.h"
#include "game/progress/AudioManager.h"
#include "game/ui/GameLabel.h"
#include "game/ui/WindowFrame.h"

using namespace engine;

namespace {
const Color4B TEXT_COLOR(51, 51, 51, 255);
const Color4F RULE_GREEN(35 / 255.0f, 177 / 255.0f, 77 / 255.0f, 1);

Label* text(const std::string& words, float size) { return GameLabel::create(words, size, TEXT_COLOR); }

float height(const Node* node) { return node->getContentSize().height; }
float bottom(const Node* node) { return node->getPositionY() - height(node) / 2; }

// Entry 0 shows "off", entry 1 "on", so the index is the switch's value. The setters
// play the click themselves (silent once the effects are off), so the handlers add none.
MenuItemToggle* soundToggle(int value, MenuItem::Callback callback) {
    auto* off = MenuItemImage::create("setting/sound_btn01.png", "setting/sound_btn01.png");
    auto* on = MenuItemImage::create("setting/sound_btn00.png", "setting/sound_btn00.png");
    MenuItemToggle* toggle = MenuItemToggle::createWithCallback(std::move(callback), off, on);
    toggle->setSelectedIndex(static_cast<size_t>(value == 1 ? 1 : 0));
    toggle->setAnchorPoint({0, 0.5f});
    return toggle;
}

// A label whose left edge is at x = 50 and whose top edge lies `gap` below `above`.
Label* switchLabel(const std::string& words, float above, float gap) {
    Label* label = text(words, 48);
    label->setPosition(50 + label->getContentSize().width / 2, above - gap - height(label) / 2);
    return label;
}
}  // namespace

SoundSwitchWindow::Built SoundSwitchWindow::create(const std::string& title, AdBox adBox,
                                                  const std::vector<Switch>& more) {
    const Rect visible = Director::getInstance()->getVisibleRect();
    const float rows = SWITCH_ROW * static_cast<float>(more.size());
    const float frameH = HEIGHT + rows;
    Node* window = WindowFrame::create(WIDTH, frameH);
    window->setName("SoundWindow");
    window->setPosition(visible.getMidX(), visible.getMaxY() - 160 - frameH / 2);
    // Laid out as the sound switches alone, then the box below moves down for the rows.
    const float top = frameH - HEIGHT;

    Label* heading = text(title, 50);
    heading->setPosition(WIDTH / 2, top + HEIGHT - 60);
    window->addChild(heading);
    DrawNode* rules = DrawNode::create();
    const float y1 = bottom(heading) - 15;
    rules->drawSegment({20, y1}, {WIDTH - 20, y1}, 1, RULE_GREEN);
    window->addChild(rules);

    AudioManager* sound = AudioManager::getInstance();
    Label* bgm = switchLabel("BGM", bottom(heading), 90);
    window->addChild(bgm);
    MenuItemToggle* music =
        soundToggle(sound->getBgm(), [sound](Ref*) { sound->setBgm(sound->getBgm() == 1 ? 0 : 1); });
    music->setName("BgmSwitch");
    music->setPosition(bgm->getPositionX() + bgm->getContentSize().width / 2 + 30, bgm->getPositionY());

    Label* se = switchLabel("SE", bottom(bgm), 100);
    window->addChild(se);
    MenuItemToggle* effects =
        soundToggle(sound->getSe(), [sound](Ref*) { sound->setSe(sound->getSe() == 1 ? 0 : 1); });
    effects->setName("SeSwitch");
    effects->setPosition(music->getPositionX(), se->getPositionY());
    Menu* toggles = Menu::create(music, effects);
    toggles->setName("Switches");
    toggles->setPosition(0, 0);
    window->addChild(toggles);

    float last = bottom(se);
    for (const Switch& row : more) {
        Label* label = text(row.label, 36);
        label->setPosition(50 + label->getContentSize().width / 2, last - SWITCH_ROW / 2);
        window->addChild(label);
        MenuItemToggle* toggle = soundToggle(row.isOn() ? 1 : 0, [row](Ref*) {
            row.set(!row.isOn());
            AudioManager::getInstance()->clickSe();
        });
        toggle->setName(row.name);
        toggle->setPosition(WIDTH - 50 - toggle->getContentSize().width, label->getPositionY());
        toggles->addChild(toggle);
        last -= SWITCH_ROW;
    }

    const float y2 = last - 60;
    if (adBox == AdBox::KEEP) {
        rules->drawSegment({20, y2}, {WIDTH - 20, y2}, 1, RULE_GREEN);
        return {window, last};
    }
    // The frame's own green line takes the second rule's place.
    const float cut = y2 - WindowFrame::INSET;
    for (Node* child : window->getChildren()) child->setPositionY(child->getPositionY() - cut);
    window->setContentSize({WIDTH, frameH - cut});
    window->setPositionY(window->getPositionY() + cut / 2);
    return {window, last - cut};
}
