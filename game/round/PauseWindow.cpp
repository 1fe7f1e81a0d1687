/*
 * Stops a running round and lays a modal over it with the sound switches and an optional ad, a row
 * of exit buttons, and the round's goals. open() builds the main window before the goals window,
 * because the goals are placed from its position and height. The round's policy decides which
 * buttons are disabled and whether an ad is asked for. The three button handlers each hide the
 * native ad before they go on, so it does not stay up once the window is left.
 */
#include "game/round/PauseWindow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "game/platform/HouseAdButton.h"
#include "game/platform/NativeLauncher.h"
#include "game/progress/AudioManager.h"
#include "game/round/RoundRetry.h"
#include "game/round/RoundTags.h"
#include "game/session/SceneRouter.h"
#include "game/session/StageManager.h"
#include "game/ui/ConditionText.h"
#include "game/ui/GameLabel.h"
#include "game/ui/ModalLayer.h"
#include "game/ui/PressedButton.h"
#include "game/ui/ShrinkToFit.h"
#include "game/ui/SoundSwitchWindow.h"
#include "game/ui/WindowFrame.h"

using namespace engine;

namespace {
const Color4B TEXT_COLOR(51, 51, 51, 255);
constexpr float WINDOW_W = SoundSwitchWindow::WIDTH, CONDITIONS_H = 150;
constexpr float TEXT_X = 70;  // the left edge of the condition lines
// The row of buttons: its bottom, the room between buttons and at the screen's edges.
constexpr float ROW_Y = 120, ROW_GAP = 8, ROW_MARGIN = 8;

float height(const Node* node) { return node->getContentSize().height; }
}  // namespace

PauseWindow::PauseWindow(Node& layer, Callbacks callbacks)
    : layer_(layer), callbacks_(std::move(callbacks)) {}

// The paused callback must be set, since calling an empty std::function throws. It runs first,
// before anything is paused or built.
void PauseWindow::open(const RoundResult& round) {
    callbacks_.paused();
    layer_.pause();
    // The modal joins the layer only after this loop, so it is not among the paused children and
    // its buttons can still answer.
    for (Node* child : layer_.getChildren()) child->pause();
    ModalLayer* modal = ModalLayer::create();
    layer_.addChild(modal, RoundTags::TAG_PAUSE_WINDOW, RoundTags::TAG_PAUSE_WINDOW);
    Node* mainWindow = buildMainWindow(*modal, round.policy.showsAds);
    buildExitMenu(*modal, round.policy);
    buildConditionsWindow(*modal, *mainWindow, round);
}

Node* PauseWindow::buildMainWindow(Node& modal, bool showsAds) {
    // The native ad shares the house ad's box: with no house ad ready neither is shown.
    MenuItemSprite* ad = showsAds ? HouseAdButton::forHouseAd("GameScene_") : nullptr;
    // Both a policy without ads and a house ad that is not ready leave ad null, which drops the
    // box.
    const SoundSwitchWindow::Built built =
        SoundSwitchWindow::create("停止中", ad ? SoundSwitchWindow::AdBox::KEEP : SoundSwitchWindow::AdBox::DROP);
    Node* window = built.frame;
    modal.addChild(window);
    if (ad) {
        NativeLauncher::showNendNativeAdForSetting();
        ad->setAnchorPoint({0, 0.5f});
        ad->setPosition(WINDOW_W / 2 + 5, built.seBottom - 140);
        ad->setName("HouseAd");
        // With the menu at 0, 0 the ad's position counts in the window's own coordinates, its left
        // edge 5 right of the middle.
        Menu* ads = Menu::create(ad);
        ads->setPosition(0, 0);
        window->addChild(ads);
    }
    return window;
}

// マップへ, もう一度 and 再開する in one row, shrunk together when the screen is narrower than the three.
void PauseWindow::buildExitMenu(Node& modal, const RoundPolicy& policy) {
    MenuItemSprite* mapReturn = PressedButton::create("setting/map_return_btn.png", [](Ref*) {
        AudioManager::getInstance()->clickSe();
        StageManager::getInstance()->resetData();
        NativeLauncher::hideNendNativeAdForSetting();
        SceneRouter::go(Destination::STAGE_SELECT);
    });
    if (!policy.canLeaveRound) PressedButton::disable(*mapReturn);
    MenuItemSprite* retry = PressedButton::create("result/retry_btn.png", [](Ref*) {
        NativeLauncher::hideNendNativeAdForSetting();
        RoundRetry::start();
    });
    retry->setName("RetryBtn");
    if (!policy.canRetry) PressedButton::disable(*retry);
    // The handler captures this, so the PauseWindow must live as long as the button can be
    // pressed. The class itself neither unpauses the layer nor removes the modal; it only calls
    // back.
    MenuItemSprite* resume = PressedButton::create("setting/resume_btn.png", [this](Ref*) {
        AudioManager::getInstance()->clickSe();
        NativeLauncher::hideNendNativeAdForSetting();
        callbacks_.resume();
    });
    resume->setName("ResumeBtn");

    const MenuItemSprite* row[] = {mapReturn, retry, resume};
    float widths = 0;
    for (const MenuItemSprite* button : row) widths += button->getContentSize().width;
    const Rect visible = Director::getInstance()->getVisibleRect();
    // Margins and gaps take 32 and keep their size; only the buttons shrink. On a screen 640 wide,
    // buttons adding up to 760 get 608 / 760 = 0.8, and the row then starts at 320 - 624 / 2 = 8,
    // the margin. Narrower buttons stay at 1 and are centred.
    const float scale = std::min(1.0f, (visible.size.width - 2 * ROW_MARGIN - 2 * ROW_GAP) / widths);
    float x = visible.getMidX() - (widths * scale + 2 * ROW_GAP) / 2;
    for (MenuItemSprite* button : {mapReturn, retry, resume}) {
        button->setScale(scale);
        button->setAnchorPoint({0, 0});
        button->setPosition(x, ROW_Y);
        x += button->getContentSize().width * scale + ROW_GAP;
    }
    Menu* menu = Menu::create(mapReturn, retry, resume);
    menu->setName("Buttons");
    menu->setPosition(0, 0);
    modal.addChild(menu);
}

void PauseWindow::buildConditionsWindow(Node& modal, const Node& mainWindow, const RoundResult& round) {
    Node* window = WindowFrame::create(WINDOW_W, CONDITIONS_H);
    window->setName("ConditionsWindow");
    window->setPosition(mainWindow.getPositionX(),
                        mainWindow.getPositionY() + height(&mainWindow) / 2 + CONDITIONS_H / 2 + 10);
    modal.addChild(window);
    const auto& clears = round.clearConditions;
    // Only the first clear condition is shown; with none the caption stands alone.
    const std::string goal =
        clears.empty() ? ""
                       : ConditionText::clear(StageManager::CLEAR_CONDITIONS_FOR_GAMESCENE, clears.front());
    std::vector<Label*> lines = {GameLabel::create("クリア条件:" + goal, 24, Color4B(217, 0, 0, 255))};
    const auto& achievements = round.achievements;
    // Three lines are made even for fewer achievements, so the spacing below stays the same; a
    // line without one keeps just its star and number.
    for (int k = 0; k < 3; ++k) {
        std::string words = "★" + std::to_string(k + 1) + ":";
        if (k < static_cast<int>(achievements.size())) {
            words += ConditionText::achievement(StageManager::ACHIEVEMENT_CONDITIONS_FOR_GAMESCENE,
                                                achievements[k]);
        }
        lines.push_back(GameLabel::create(words, 24, TEXT_COLOR));
    }
    // The four lines share the room inside the frame's green line evenly, top to bottom.
    const float top = CONDITIONS_H - WindowFrame::INSET - height(lines.front()) / 2;
    const float pitch = (CONDITIONS_H - 2 * WindowFrame::INSET - height(lines.front())) / (lines.size() - 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        lines[i]->setAnchorPoint({0, 0.5f});
        lines[i]->setPosition(TEXT_X, top - pitch * i);
        ShrinkToFit::width(*lines[i], WINDOW_W - WindowFrame::INSET - TEXT_X);
        window->addChild(lines[i]);
    }
}
