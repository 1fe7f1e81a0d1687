#include "game/menu/StageWindow.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Sprite.h"
#include "game/menu/HeaderStatusLayer.h"
#include "game/menu/LineMapLayer.h"
#include "game/menu/LineMapWindows.h"
#include "game/menu/MenuText.h"
#include "game/menu/StageSelectScene.h"
#include "game/platform/CoinDisplay.h"
#include "game/platform/NativeLauncher.h"
#include "game/progress/AudioManager.h"
#include "game/progress/DataManager.h"
#include "game/session/SceneRouter.h"
#include "game/session/StageManager.h"
#include "game/ui/ConditionText.h"
#include "game/ui/Config.h"
#include "game/ui/PressedButton.h"
#include "game/ui/ShrinkToFit.h"

using namespace engine;

const StageWindow::Item StageWindow::ITEMS[3] = {
    {"AddTimeItem", "stage_select/item_00.png", 10, "%dコイン\n%d秒プラス",
     [](bool on) { StageManager::getInstance()->setIsAddTime(on); }},
    {"ScoreUpItem", "stage_select/item_01.png", 5, "%dコイン\nスコア%.1f倍",
     [](bool on) { StageManager::getInstance()->setIsScoreUp(on); }},
    {"RareBlockItem", "stage_select/item_02.png", 20, "%dコイン\nレア乗客出現",
     [](bool on) { StageManager::getInstance()->setIsRareBlock(on); }},
};

namespace {

const Color4F RULE_NAVY(0, 0, 45 / 255.0f, 1);
// How close a text may come to the window picture's edge, inside its frame.
constexpr float PANEL_MARGIN = 15;
// The picture's outline runs this far in from its sides; a rule stops at it.
constexpr float FRAME_EDGE = 7;

std::string caption(int item, int price) {
    const StageWindow::Item& entry = StageWindow::ITEMS[item];
    char text[128];
    if (item == 0) {
        std::snprintf(text, sizeof text, entry.caption, price, 30);
    } else if (item == 1) {
        std::snprintf(text, sizeof text, entry.caption, price, 1.5);
    } else {
        std::snprintf(text, sizeof text, entry.caption, price);
    }
    return text;
}

float widthOf(const Node& node) { return node.getContentSize().width; }
float heightOf(const Node& node) { return node.getContentSize().height; }

CoinDisplay* statusBarOf(const LineMapLayer& layer) {
    Node* screen = layer.getParent();
    return screen ? dynamic_cast<CoinDisplay*>(screen->getChildByTag(CoinDisplay::TAG)) : nullptr;
}

}  // namespace

bool StageWindow::isOnStageSelect() const {
    return layer_->getParent() && layer_->getParent()->getName() == StageSelectScene::NAME;
}

std::string StageWindow::lineName() const { return StageManager::getInstance()->getAreaName(); }

int StageWindow::timeLimit() const {
    return layer_->getStages()[StageManager::getInstance()->getStage()].timeLimit;
}

bool StageWindow::init(LineMapLayer& layer) {
    if (!ModalLayer::init()) return false;
    const int stage = StageManager::getInstance()->getStage();
    if (stage < 0 || stage >= layer.stationCount()) return false;
    layer_ = &layer;
    setOpacity(150);
    const Rect visible = Director::getInstance()->getVisibleRect();
    const Node* statusBar = layer.getParent()->getChildByTag(CoinDisplay::TAG);
    const Node* plate = statusBar ? statusBar->getChildByTag(HeaderStatusLayer::TAG_COIN_BG) : nullptr;
    const float plateHeight = plate ? heightOf(*plate) : 0;
    background_ = Sprite::create("stage_select/st_play_bg.png");
    background_->setName(BACKGROUND_NAME);
    background_->setPosition(visible.getMidX(),
                             visible.getMaxY() - plateHeight - heightOf(*background_) / 2 - 45);
    addChild(background_);
    addStationTexts();
    addConditions();
    addStars();
    addShop();
    addButtons();
    return true;
}

void StageWindow::addStationTexts() {
    const LineMapLayer::StageData& station = layer_->getStages()[StageManager::getInstance()->getStage()];
    Label* line = MenuText::create(lineName(), 32, MenuText::WHITE);
    MenuText::placeLeft(*line, 125, 670);
    background_->addChild(line);
    Label* name = MenuText::create(station.name, 42, MenuText::WHITE);
    MenuText::placeLeft(*name, 125, 670 - heightOf(*line) / 2 - heightOf(*name) / 2 + 10);
    background_->addChild(name);

    Sprite* clock = Sprite::create("stage_select/time_icon.png");
    MenuText::placeLeft(*clock, 105, 549);
    background_->addChild(clock);
    char limit[64];
    std::snprintf(limit, sizeof limit, "制限時間:%d秒", timeLimit());
    Label* time = MenuText::create(limit, 39, MenuText::NAVY);
    MenuText::placeLeft(*time, clock->getBoundingBox().getMaxX() + 10, 549);
    background_->addChild(time);
    addRule(510);
}

void StageWindow::addConditions() {
    const LineMapLayer::StageData& station = layer_->getStages()[StageManager::getInstance()->getStage()];
    Sprite* star = Sprite::create("stage_select/star_icon.png");
    MenuText::placeLeft(*star, 90, 467);
    background_->addChild(star);
    Label* title = MenuText::create("ゲームクリア条件", 39, MenuText::NAVY);
    MenuText::placeLeft(*title, star->getBoundingBox().getMaxX() + 10, 467);
    background_->addChild(title);
    const std::string condition =
        station.clearConditions.empty()
            ? ""
            : ConditionText::clear(StageManager::CLEAR_CONDITIONS, station.clearConditions[0]);
    Label* text = MenuText::create(condition, 24, MenuText::NAVY);
    text->setPosition(widthOf(*background_) / 2, 412);
    background_->addChild(text);
    addRule(382);
}

void StageWindow::addStars() {
    const StageManager* stages = StageManager::getInstance();
    const LineMapLayer::StageData& station = layer_->getStages()[stages->getStage()];
    const float w = widthOf(*background_);
    const float gap = (w - 100 - 189) / 2;
    for (int k = 0; k < 3; ++k) {
        Sprite* empty = Sprite::create("result/star00_l.png");
        const Size star = empty->getContentSize();
        empty->setPosition(50 + k * (star.width + gap) + star.width / 2, 329);
        background_->addChild(empty);
        if (layer_->hasStar(stages->getStage(), k)) {
            Sprite* won = Sprite::create("result/star01_l.png");
            won->setPosition(star.width / 2, star.height / 2);
            empty->addChild(won);
        }
        const std::string words =
            k < static_cast<int>(station.achievements.size())
                ? ConditionText::achievement(StageManager::ACHIEVEMENT_CONDITIONS, station.achievements[k])
                : "";
        Label* text = MenuText::create(words, 20, MenuText::NAVY);
        text->setHorizontalAlignment(TextHAlignment::CENTER);
        text->setLineHeight(23);
        text->setAnchorPoint({0.5f, 1});
        text->setPosition(empty->getPositionX(), 329 - star.height / 2);
        // A long combo name under an outer star would run off the window.
        const float x = empty->getPositionX();
        ShrinkToFit::width(*text, 2 * (std::min(x, w - x) - PANEL_MARGIN));
        background_->addChild(text);
    }
    const StageManager* context = StageManager::getInstance();
    const int best = DataManager::getInstance()->getBestScore(context->getArea(), context->getStage());
    Label* score = MenuText::create("ベストスコア:" + Config::numberFormat(best), 30, MenuText::NAVY);
    score->setAnchorPoint({0.5f, 0});
    score->setPosition(w / 2, 195);
    background_->addChild(score);
    addRule(180);
}

void StageWindow::addShop() {
    Label* title = MenuText::create("購入するアイテムを選んでください", 24, MenuText::NAVY);
    MenuText::placeLeft(*title, 75, 152);
    background_->addChild(title);
    for (int item = 0; item < 3; ++item) addItem(item);
    showCoinsLeft();
}

void StageWindow::addItem(int item) {
    Sprite* picture = Sprite::create(ITEMS[item].picture);
    picture->setName(ITEMS[item].name);
    const float w = widthOf(*background_);
    const float half = widthOf(*picture) / 2;
    const float x = item == 0 ? 57 + half : item == 1 ? w / 2 : w - 75 - half;
    picture->setPosition(x, 87);
    background_->addChild(picture);
    items_[item] = picture;
    Label* text = MenuText::create(caption(item, price(item)), 20, MenuText::NAVY);
    text->setHorizontalAlignment(TextHAlignment::CENTER);
    text->setLineHeight(20);
    text->setPosition(x, 87 - heightOf(*picture) / 2 - heightOf(*text) / 2 + 3);
    background_->addChild(text);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this, item](Touch* touch, Event*) {
        if (!takesTouchOn(item) || !isOnItem(item, *touch)) return false;
        AudioManager::getInstance()->clickSe();
        return true;
    };
    listener->onTouchEnded = [this, item](Touch* touch, Event*) {
        if (isOnItem(item, *touch)) toggleItem(item);
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, picture);
}

bool StageWindow::isOnItem(int item, const Touch& touch) const {
    return items_[item]->getBoundingBox().containsPoint(background_->convertToNodeSpace(touch.getLocation()));
}

void StageWindow::toggleItem(int item) {
    if (!isOnStageSelect()) return;
    if (isTicked(item)) {
        untick(item);
    } else if (!canAfford(item)) {
        if (NativeLauncher::isReadyMovieAd()) {
            layer_->showCoinShortWithMovieRewardWindow();
        } else {
            layer_->showCoinShortWindow();
        }
        return;
    } else {
        tick(item);
    }
    showCoinsLeft();
}

bool StageWindow::isTicked(int item) const { return items_[item]->getChildByTag(TAG_TICK) != nullptr; }

// The coins cover the items already ticked plus this one.
bool StageWindow::canAfford(int item) const {
    return DataManager::getInstance()->isBuyItem(layer_->getCost() + price(item));
}

void StageWindow::tick(int item) {
    Sprite* picture = items_[item];
    Sprite* mark = Sprite::create("stage_select/check.png");
    mark->setPosition(widthOf(*picture), heightOf(*picture) - 10);
    picture->addChild(mark, 0, TAG_TICK);
    layer_->setCost(layer_->getCost() + price(item));
    ITEMS[item].setFlag(true);
}

void StageWindow::untick(int item) {
    items_[item]->removeChildByTag(TAG_TICK);
    layer_->setCost(layer_->getCost() - price(item));
    ITEMS[item].setFlag(false);
}

void StageWindow::showCoinsLeft() {
    const int coins = DataManager::getInstance()->getCoin();
    if (CoinDisplay* statusBar = statusBarOf(*layer_)) statusBar->showCoins(coins, layer_->getCost());
    // An item the coins left cannot pay for looks it before the player tries.
    for (int item = 0; item < 3; ++item) items_[item]->setGray(!isTicked(item) && !canAfford(item));
}

void StageWindow::addButtons() {
    const float centre = Director::getInstance()->getVisibleRect().getMidX();
    const float y = background_->getBoundingBox().getMinY() - 15;
    MenuItemSprite* cancelButton = PressedButton::create("stage_select/cancel_btn.png", [this](Ref*) {
        AudioManager::getInstance()->clickSe();
        cancel();
    });
    cancelButton->setAnchorPoint({1, 1});
    if (!canCancel()) PressedButton::disable(*cancelButton);
    cancelButton->setPosition(centre - 5, y);
    MenuItemSprite* playButton = PressedButton::create("stage_select/play_btn.png", [this](Ref*) {
        AudioManager::getInstance()->clickSe();
        play();
    });
    playButton->setName("PlayBtn");
    playButton->setAnchorPoint({0, 1});
    playButton->setPosition(centre + 5, y);
    Menu* menu = Menu::create(cancelButton, playButton);
    menu->setName("PlayBtnMenu");
    menu->setPosition(0, 0);
    addChild(menu);
}

void StageWindow::addRule(float y) {
    DrawNode* rule = DrawNode::create();
    rule->drawSegment({FRAME_EDGE, y}, {widthOf(*background_) - FRAME_EDGE, y}, 1, RULE_NAVY);
    background_->addChild(rule);
}

void StageWindow::cancel() {
    LineMapLayer* layer = layer_;
    if (isOnStageSelect()) {
        layer->setCost(0);
        StageManager::getInstance()->resetData();
        showCoinsLeft();
    }
    removeFromParent();
}

void StageWindow::play() {
    if (!SceneRouter::go(roundDestination())) {
        refuseRound();
        return;
    }
    DataManager* data = DataManager::getInstance();
    data->decCoin(layer_->getCost());
    layer_->setCost(0);
    data->save();
}

void StageWindow::refuseRound() {
    LineMapLayer* layer = layer_;
    cancel();
    LineMapWindows::showMessage(*layer, "駅のデータが読めません");
}
