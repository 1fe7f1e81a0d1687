/*
 * Builds the replay's control band once, in the constructor, and afterwards only changes how it
 * looks. Presses go out through the three callbacks, while progress, the chosen speed and the end
 * come back in through the show methods. A speed press therefore does not mark its own button:
 * that waits for a call to showSpeed.
 */
#include "game/replay/ReplayControls.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "game/progress/AudioManager.h"
#include "game/ui/GameLabel.h"
#include "game/ui/ModalLayer.h"
#include "game/ui/PillButton.h"

using namespace engine;

namespace {

constexpr float MARGIN = 16;
constexpr float BAR_HEIGHT = 10;
// Room for the title: ベスト or お手本.
constexpr float TITLE_WIDTH = 84;
const Color4B SPEED_BLUE(40, 110, 200, 255);
const Color4B SKIP_ORANGE(235, 120, 30, 255);
const Color4B CLOSE_GREY(95, 105, 135, 255);

}  // namespace

ReplayControls::ReplayControls(Node& round, int z, const std::string& title, Callbacks callbacks)
    : callbacks_(std::move(callbacks)), layer_(ModalLayer::create()) {
    layer_->setOpacity(0);
    layer_->setName(NAME);
    round.addChild(layer_, z, z);
    const Rect visible = Director::getInstance()->getVisibleRect();
    LayerColor* band = LayerColor::create(Color4B(20, 30, 60, 240), visible.size.width, BAND_HEIGHT);
    band->setPosition(visible.getMinX(), visible.getMinY());
    band->setName("Band");
    layer_->addChild(band);

    const float barY = BAND_HEIGHT - 16;
    barWidth_ = visible.size.width - 2 * MARGIN;
    LayerColor* track = LayerColor::create(Color4B(255, 255, 255, 70), barWidth_, BAR_HEIGHT);
    // Centres the bar on barY: with the band 90 high that is 74, so the bar spans 69 to 79.
    track->setPosition(MARGIN, barY - BAR_HEIGHT / 2);
    track->setName("ProgressBar");
    band->addChild(track);
    fill_ = LayerColor::create(Color4B(255, 200, 40, 255), 0, BAR_HEIGHT);
    fill_->setName("Played");
    track->addChild(fill_);

    const float buttonsY = PillButton::HEIGHT / 2 + 8;
    Label* name = GameLabel::create(title, 24, Color4B(255, 255, 255, 255));
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(MARGIN, buttonsY);
    band->addChild(name);
    Menu* menu = Menu::create();
    menu->setName("Buttons");
    menu->setPosition(0, 0);
    band->addChild(menu);
    addSpeedButtons(*menu, MARGIN + TITLE_WIDTH, buttonsY);
    const auto press = [](const std::function<void()>& what) {
        return [what](Ref*) {
            AudioManager::getInstance()->clickSe();
            what();
        };
    };
    MenuItemSprite* close = PillButton::create("とじる", 96, CLOSE_GREY, press(callbacks_.close));
    close->setName("CloseBtn");
    close->setPosition(visible.size.width - MARGIN - 48, buttonsY);
    menu->addChild(close);
    skip_ = PillButton::create("スキップ", 112, SKIP_ORANGE, press(callbacks_.skip));
    skip_->setName("SkipBtn");
    // Half of とじる (48), a gap of 10 and half of スキップ (56) put the two centres 114 points apart.
    skip_->setPosition(close->getPositionX() - 48 - 10 - 56, buttonsY);
    menu->addChild(skip_);
    // Comes after addSpeedButtons, since showSpeed dereferences all three entries of speeds_.
    showSpeed(SPEEDS[0]);
}

void ReplayControls::addSpeedButtons(Node& menu, float x, float y) {
    for (int i = 0; i < 3; ++i) {
        const int speed = SPEEDS[i];
        // The handler keeps this, so the object must stay at its address for as long as the
        // buttons can be pressed.
        MenuItemSprite* button = PillButton::create("x" + std::to_string(speed), 64, SPEED_BLUE, [this, speed](Ref*) {
            AudioManager::getInstance()->clickSe();
            callbacks_.speed(speed);
        });
        button->setName("Speed" + std::to_string(speed));
        // Half a button (32) past x, then 72 a step, which leaves 8 points between buttons 64
        // wide: from x = 100 the centres are 132, 204 and 276.
        button->setPosition(x + 32 + static_cast<float>(i) * 72, y);
        menu.addChild(button);
        speeds_[i] = button;
    }
}

void ReplayControls::showProgress(float done) {
    // Clamping keeps the fill inside its track: a barWidth_ of 600 gives 150 at 0.25, and still
    // 600 for anything above 1.
    fill_->setContentSize({barWidth_ * std::clamp(done, 0.0f, 1.0f), BAR_HEIGHT});
}

void ReplayControls::showSpeed(int speed) {
    for (int i = 0; i < 3; ++i) PillButton::choose(*speeds_[i], SPEEDS[i] == speed);
}

void ReplayControls::showEnded() {
    showProgress(1);
    skip_->setEnabled(false);
    for (MenuItemSprite* button : speeds_) button->setEnabled(false);
}
