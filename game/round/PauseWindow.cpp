#include "game/round/PauseWindow.h"

#include "engine/core/Director.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/MenuItemToggle.h"
#include "game/platform/HouseAdButton.h"
#include "game/platform/NativeLauncher.h"
#include "game/progress/AudioManager.h"
#include "game/ui/ConditionText.h"
#include "game/round/GameScene.h"
#include "game/session/SceneRouter.h"
#include "game/session/StageManager.h"
#include "game/ui/GameFont.h"
#include "game/ui/ModalLayer.h"
#include "game/ui/PressedButton.h"
#include "game/ui/WindowFrame.h"

using namespace engine;

namespace {
const Color4B TEXT_COLOR(51, 51, 51, 255);
const Color4F RULE_GREEN(35 / 255.0f, 177 / 255.0f, 77 / 255.0f, 1);
constexpr float WINDOW_W = 505, WINDOW_H = 675, CONDITIONS_H = 150;

Label* text(const std::string& words, float size, const Color4B& color = TEXT_COLOR) {
    Label* label = Label::createWithTTF(words, GAME_FONT, size);
    label->setTextColor(color);
    return label;
}

float height(const Node* node) { return node->getContentSize().height; }

// Item 0 shows "off", item 1 "on", so the index is the switch's value.
MenuItemToggle* soundToggle(int value, MenuItem::Callback callback) {
    auto* off = MenuItemImage::create("setting/sound_btn01.png", "setting/sound_btn01.png");
    auto* on = MenuItemImage::create("setting/sound_btn00.png", "setting/sound_btn00.png");
    MenuItemToggle* toggle = MenuItemToggle::createWithCallback(std::move(callback), off, on);
    toggle->setSelectedIndex(static_cast<size_t>(value == 1 ? 1 : 0));
    toggle->setAnchorPoint({0, 0.5f});
    return toggle;
}
}  // namespace

PauseWindow::PauseWindow(GameScene& scene) : scene_(scene) {}

void PauseWindow::open() {
    scene_.setIsPause(true);
    scene_.pause();
    for (Node* child : scene_.getChildren()) child->pause();
    ModalLayer* modal = ModalLayer::create();
    scene_.addChild(modal, GameScene::TAG_PAUSE_WINDOW, GameScene::TAG_PAUSE_WINDOW);
    Node* mainWindow = buildMainWindow(*modal);
    NativeLauncher::showNendNativeAdForSetting();
    buildExitMenu(*modal);
    buildConditionsWindow(*modal, *mainWindow);
}

Node* PauseWindow::buildMainWindow(Node& modal) {
    Director* director = Director::getInstance();
    const float cx = director->getVisibleOrigin().x + director->getVisibleSize().width / 2;
    const float top = director->getVisibleOrigin().y + director->getVisibleSize().height;
    Node* window = WindowFrame::create(WINDOW_W, WINDOW_H);
    window->setPosition(cx, top - 160 - WINDOW_H / 2);
    modal.addChild(window);
    const float ww = WINDOW_W, wh = WINDOW_H;

    Label* title = text("停止中", 50);
    title->setPosition(ww / 2, wh - 60);
    window->addChild(title);
    DrawNode* rules = DrawNode::create();
    const float y1 = title->getPositionY() - height(title) / 2 - 15;
    rules->drawSegment({20, y1}, {ww - 20, y1}, 1, RULE_GREEN);
    window->addChild(rules);

    Label* bgm = text("BGM", 48);
    bgm->setPosition(bgm->getContentSize().width / 2 + 50,
                     title->getPositionY() - height(title) / 2 - 90 - height(bgm) / 2);
    window->addChild(bgm);
    AudioManager* sound = AudioManager::getInstance();
    MenuItemToggle* music = soundToggle(sound->getBgm(), [sound](Ref*) {
        if (sound->getBgm() == 1) {
            sound->stopBgm();
            sound->setBgm(0);
        } else {
            sound->setBgm(1);
            sound->playBgm(sound->getNowBgm(), true);
        }
        sound->clickSe();
    });
    music->setPosition(bgm->getPositionX() + bgm->getContentSize().width / 2 + 30, bgm->getPositionY());

    Label* se = text("SE", 48);
    se->setPosition(se->getContentSize().width / 2 + 50,
                    bgm->getPositionY() - height(bgm) / 2 - 100 - height(se) / 2);
    window->addChild(se);
    MenuItemToggle* effects = soundToggle(sound->getSe(), [sound](Ref*) {
        if (sound->getSe() == 1) {
            sound->setSe(0);
        } else {
            sound->setSe(1);
            sound->clickSe();
        }
    });
    effects->setPosition(music->getPositionX(), se->getPositionY());
    Menu* toggles = Menu::create(music, effects);
    toggles->setPosition(0, 0);
    window->addChild(toggles);

    const float y2 = se->getPositionY() - height(se) / 2 - 60;
    rules->drawSegment({20, y2}, {ww - 20, y2}, 1, RULE_GREEN);
    if (MenuItemSprite* ad = HouseAdButton::forHouseAd("GameScene_")) {
        ad->setAnchorPoint({0, 0.5f});
        ad->setPosition(ww / 2 + 5, se->getPositionY() - height(se) / 2 - 140);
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
    mapReturn->setAnchorPoint({1, 0});
    mapReturn->setPosition(w / 2 - 5, 120);
    MenuItemSprite* resume = PressedButton::create("setting/resume_btn.png", [this](Ref*) {
        AudioManager::getInstance()->clickSe();
        NativeLauncher::hideNendNativeAdForSetting();
        scene_.resumeGame();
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
    const auto& achievements = scene_.getAchievements();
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

    const auto& clears = scene_.getClearConditions();
    const std::string goal =
        clears.empty() ? ""
                       : ConditionText::clear(StageManager::CLEAR_CONDITIONS_FOR_GAMESCENE, clears.front());
    Label* clear = text("クリア条件:" + goal, 24, Color4B(217, 0, 0, 255));
    clear->setAnchorPoint({0, 0.5f});
    clear->setPosition(70, star1->getPositionY() + height(star1) / 2 + height(clear) / 2 - 4);
    window->addChild(clear);
}
