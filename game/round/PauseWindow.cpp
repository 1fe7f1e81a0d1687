#include "game/round/PauseWindow.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "game/platform/HouseAdButton.h"
#include "game/platform/NativeLauncher.h"
#include "game/progress/AudioManager.h"
#include "game/round/RoundContext.h"
#include "game/session/SceneRouter.h"
#include "game/session/StageManager.h"
#include "game/ui/ConditionText.h"
#include "game/ui/GameFont.h"
#include "game/ui/ModalLayer.h"
#include "game/ui/PressedButton.h"
#include "game/ui/SoundSwitchWindow.h"
#include "game/ui/WindowFrame.h"

using namespace engine;

namespace {
const Color4B TEXT_COLOR(51, 51, 51, 255);
constexpr float WINDOW_W = SoundSwitchWindow::WIDTH, WINDOW_H = SoundSwitchWindow::HEIGHT, CONDITIONS_H = 150;

Label* text(const std::string& words, float size, const Color4B& color = TEXT_COLOR) {
    Label* label = Label::createWithTTF(words, GAME_FONT, size);
    label->setTextColor(color);
    return label;
}

float height(const Node* node) { return node->getContentSize().height; }
}  // namespace

PauseWindow::PauseWindow(Node& layer, RoundContext& round) : layer_(layer), round_(round) {}

void PauseWindow::open() {
    round_.setIsPause(true);
    layer_.pause();
    for (Node* child : layer_.getChildren()) child->pause();
    ModalLayer* modal = ModalLayer::create();
    layer_.addChild(modal, RoundContext::TAG_PAUSE_WINDOW, RoundContext::TAG_PAUSE_WINDOW);
    Node* mainWindow = buildMainWindow(*modal);
    if (round_.showsAds()) NativeLauncher::showNendNativeAdForSetting();
    buildExitMenu(*modal);
    buildConditionsWindow(*modal, *mainWindow);
}

Node* PauseWindow::buildMainWindow(Node& modal) {
    const SoundSwitchWindow::Built built = SoundSwitchWindow::create("停止中");
    Node* window = built.frame;
    modal.addChild(window);
    MenuItemSprite* ad = round_.showsAds() ? HouseAdButton::forHouseAd("GameScene_") : nullptr;
    if (ad) {
        ad->setAnchorPoint({0, 0.5f});
        ad->setPosition(WINDOW_W / 2 + 5, built.seBottom - 140);
        ad->setName("HouseAd");
        Menu* ads = Menu::create(ad);
        ads->setPosition(0, 0);
        window->addChild(ads);
    }
    return window;
}

void PauseWindow::buildExitMenu(Node& modal) {
    const float w = modal.getContentSize().width;
    MenuItemSprite* mapReturn = PressedButton::create("setting/map_return_btn.png", [](Ref*) {
        AudioManager::getInstance()->clickSe();
        StageManager::getInstance()->resetData();
        NativeLauncher::hideNendNativeAdForSetting();
        SceneRouter::go(Destination::STAGE_SELECT);
    });
    if (!round_.canLeaveRound()) PressedButton::disable(*mapReturn);
    mapReturn->setAnchorPoint({1, 0});
    mapReturn->setPosition(w / 2 - 5, 120);
    MenuItemSprite* resume = PressedButton::create("setting/resume_btn.png", [this](Ref*) {
        AudioManager::getInstance()->clickSe();
        NativeLauncher::hideNendNativeAdForSetting();
        round_.resumeGame();
    });
    resume->setName("ResumeBtn");
    resume->setAnchorPoint({0, 0});
    resume->setPosition(w / 2 + 5, 120);
    Menu* menu = Menu::create(mapReturn, resume);
    menu->setName("Buttons");
    menu->setPosition(0, 0);
    modal.addChild(menu);
}

void PauseWindow::buildConditionsWindow(Node& modal, const Node& mainWindow) {
    Node* window = WindowFrame::create(WINDOW_W, CONDITIONS_H);
    window->setPosition(mainWindow.getPositionX(),
                        mainWindow.getPositionY() + WINDOW_H / 2 + CONDITIONS_H / 2 + 10);
    modal.addChild(window);
    const float ch = CONDITIONS_H;
    const auto& achievements = round_.getAchievements();
    auto starLine = [&](int k) {
        std::string words = "★" + std::to_string(k + 1) + ":";
        if (k < static_cast<int>(achievements.size())) {
            words += ConditionText::achievement(StageManager::ACHIEVEMENT_CONDITIONS_FOR_GAMESCENE,
                                                achievements[k]);
        }
        Label* label = text(words, 24);
        label->setAnchorPoint({0, 0.5f});
        window->addChild(label);
        return label;
    };
    Label* star1 = starLine(0);
    star1->setPosition(70, ch / 2 + height(star1) / 2 - 2);
    Label* star2 = starLine(1);
    star2->setPosition(70, ch / 2 - height(star2) / 2 + 2);
    Label* star3 = starLine(2);
    star3->setPosition(70, star2->getPositionY() - height(star2) / 2 - height(star3) / 2 + 4);

    const auto& clears = round_.getClearConditions();
    const std::string goal =
        clears.empty() ? ""
                       : ConditionText::clear(StageManager::CLEAR_CONDITIONS_FOR_GAMESCENE, clears.front());
    Label* clear = text("クリア条件:" + goal, 24, Color4B(217, 0, 0, 255));
    clear->setAnchorPoint({0, 0.5f});
    clear->setPosition(70, star1->getPositionY() + height(star1) / 2 + height(clear) / 2 - 4);
    window->addChild(clear);
}
