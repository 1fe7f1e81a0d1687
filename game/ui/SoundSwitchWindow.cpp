#include "game/ui/SoundSwitchWindow.h"

#include "engine/core/Director.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/MenuItemToggle.h"
#include "game/progress/AudioManager.h"
#include "game/ui/GameLabel.h"
#include "game/ui/ShrinkToFit.h"
#include "game/ui/WindowFrame.h"

using namespace engine;

namespace {
const Color4B TEXT_COLOR(51, 51, 51, 255);
const Color4F RULE_GREEN(35 / 255.0f, 177 / 255.0f, 77 / 255.0f, 1);
constexpr float TOP_GAP = 160;   // from the top of the screen to the frame
constexpr float HEADING_Y = 60;  // from the frame's top to the title's centre
constexpr float RULE_GAP = 15;   // under the title, and from the rule to the first row
constexpr float SIDE = 40;       // from the frame's sides to a label and a toggle
constexpr float LABEL_GAP = 16;  // the least room between a label and its toggle
constexpr float LABEL_SIZE = 40;
constexpr float AD_BOX = 250;                      // under the switches, for the ads
constexpr float AD_RULE = 30;                      // from the last row to the rule above the ads
constexpr float BOTTOM = WindowFrame::INSET + 10;  // under the last row without the ads

float height(const Node* node) { return node->getContentSize().height; }
// Holds only for an unscaled node anchored at its middle, since neither anchor nor scale is looked
// at.
float bottom(const Node* node) { return node->getPositionY() - height(node) / 2; }

// Entry 0 shows "off", entry 1 "on", so the index is the switch's value.
MenuItemToggle* toggle(bool on, MenuItem::Callback callback) {
    auto* off = MenuItemImage::create("setting/sound_btn01.png", "setting/sound_btn01.png");
    auto* onLook = MenuItemImage::create("setting/sound_btn00.png", "setting/sound_btn00.png");
    MenuItemToggle* item = MenuItemToggle::createWithCallback(std::move(callback), off, onLook);
    item->setSelectedIndex(on ? 1u : 0u);
    return item;
}

// The rows top down: each its label on the left and its toggle on the right.
class Rows {
public:
    Rows(Node& window, Menu& toggles, float top) : window_(window), toggles_(toggles), next_(top) {}

    void add(const std::string& words, const std::string& name, MenuItemToggle* item) {
        const float centre = next_ - SoundSwitchWindow::SWITCH_ROW / 2;
        item->setName(name);
        item->setAnchorPoint({1, 0.5f});
        item->setPosition(SoundSwitchWindow::WIDTH - SIDE, centre);
        toggles_.addChild(item);
        Label* label = GameLabel::create(words, LABEL_SIZE, TEXT_COLOR);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(SIDE, centre);
        ShrinkToFit::width(*label,
                           SoundSwitchWindow::WIDTH - 2 * SIDE - LABEL_GAP - item->getContentSize().width);
        window_.addChild(label);
        next_ -= SoundSwitchWindow::SWITCH_ROW;
    }
    float bottom() const { return next_; }

private:
    Node& window_;
    Menu& toggles_;
    float next_;
};
}  // namespace

SoundSwitchWindow::Built SoundSwitchWindow::create(const std::string& title, AdBox adBox,
                                                   const std::vector<Switch>& more) {
    Label* heading = GameLabel::create(title, 50, TEXT_COLOR);
    const float ruleDown = HEADING_Y + height(heading) / 2 + RULE_GAP;
    const float rows = SWITCH_ROW * static_cast<float>(2 + more.size());
    const float frameH = ruleDown + RULE_GAP + rows + (adBox == AdBox::KEEP ? AD_BOX : BOTTOM);
    Node* window = WindowFrame::create(WIDTH, frameH);
    window->setName("SoundWindow");
    const Rect visible = Director::getInstance()->getVisibleRect();
    window->setPosition(visible.getMidX(), visible.getMaxY() - TOP_GAP - frameH / 2);

    heading->setPosition(WIDTH / 2, frameH - HEADING_Y);
    window->addChild(heading);
    DrawNode* rules = DrawNode::create();
    const float y1 = bottom(heading) - RULE_GAP;
    rules->drawSegment({20, y1}, {WIDTH - 20, y1}, 1, RULE_GREEN);
    window->addChild(rules);

    Menu* toggles = Menu::create();
    toggles->setName("Switches");
    toggles->setPosition(0, 0);
    window->addChild(toggles);
    Rows list(*window, *toggles, y1 - RULE_GAP);
    // The sound setters play the click themselves (silent once the effects are off).
    AudioManager* sound = AudioManager::getInstance();
    list.add("BGM", "BgmSwitch",
             toggle(sound->getBgm() == 1, [sound](Ref*) { sound->setBgm(sound->getBgm() == 1 ? 0 : 1); }));
    list.add("SE", "SeSwitch",
             toggle(sound->getSe() == 1, [sound](Ref*) { sound->setSe(sound->getSe() == 1 ? 0 : 1); }));
    for (const Switch& row : more) {
        list.add(row.label, row.name, toggle(row.isOn(), [row](Ref*) {
                     row.set(!row.isOn());
                     AudioManager::getInstance()->clickSe();
                 }));
    }
    if (adBox == AdBox::KEEP) {
        const float y2 = list.bottom() - AD_RULE;
        rules->drawSegment({20, y2}, {WIDTH - 20, y2}, 1, RULE_GREEN);
    }
    return {window, list.bottom()};
}
