/*
 * Builds the window that presents a station before play: texts, stars, best score and shop on one
 * background picture, with cancel and play below it. init stores the content and callbacks first,
 * as the building steps read them, and applies ticks only once the shop's pictures exist. A tap on
 * an item goes from its listener to toggleItem and on to setTicked, which keeps choice_ and its
 * cost in step, greys what cannot be bought and reports the choice. Results leave through the
 * callbacks; nothing here starts a round or takes coins.
 */
#include "game/menu/StageWindow.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/HitTest.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Sprite.h"
#include "game/menu/MenuText.h"
#include "game/platform/NativeLauncher.h"
#include "game/progress/AudioManager.h"
#include "game/session/StageManager.h"
#include "game/ui/ConditionText.h"
#include "game/ui/Config.h"
#include "game/ui/PillButton.h"
#include "game/ui/PressedButton.h"
#include "game/ui/ShrinkToFit.h"

using namespace engine;

// The row number is also the index into the content's prices, ticked and itemTakesTouch and into
// choice_.ticked. caption and addItem branch on it too, so rows cannot be reordered alone.
const StageWindow::Item StageWindow::ITEMS[ITEM_COUNT] = {
    {"AddTimeItem", "stage_select/item_00.png", 10, "%dコイン\n%d秒プラス"},
    {"ScoreUpItem", "stage_select/item_01.png", 5, "%dコイン\nスコア%.1f倍"},
    {"RareBlockItem", "stage_select/item_02.png", 20, "%dコイン\nレア乗客出現"},
};

namespace {

// The same navy as MenuText::NAVY, written in fractions of 1 for the draw node: 45 / 255 is about
// 0.18.
const Color4F RULE_NAVY(0, 0, 45 / 255.0f, 1);
const Color4B REPLAY_BLUE(40, 110, 200, 255);
// ベスト and 書き出し at the right of the best score, a gap between them.
constexpr float BEST_WIDTH = 96, EXPORT_WIDTH = 112, REPLAY_GAP = 8;
// How close a text may come to the window picture's edge, inside its frame.
constexpr float PANEL_MARGIN = 15;
// The picture's outline runs this far in from its sides; a rule stops at it.
constexpr float FRAME_EDGE = 7;

std::string caption(int item, int price) {
    const StageWindow::Item& entry = StageWindow::ITEMS[item];
    char text[128];
    // Each caption has its own conversions, so the arguments must match row by row: two ints, an
    // int and a double, then one int. Item 1 at price 5 reads "5コイン" over "スコア1.5倍". The price is
    // the caller's, not the number in ITEMS.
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

}  // namespace

StageWindow* StageWindow::create(Content content, Callbacks callbacks) {
    return createRef<StageWindow>(std::move(content), std::move(callbacks));
}

bool StageWindow::init(Content content, Callbacks callbacks) {
    if (!ModalLayer::init()) return false;
    content_ = std::move(content);
    callbacks_ = std::move(callbacks);
    setOpacity(150);
    const Rect visible = Director::getInstance()->getVisibleRect();
    background_ = Sprite::create("stage_select/st_play_bg.png");
    background_->setName(BACKGROUND_NAME);
    // The picture's top edge hangs 45 under the status bar. With the screen's top at 1000, a bar
    // of 100 and a picture 600 high, the centre is at 555 and the top edge at 855, while the bar
    // ends at 900.
    background_->setPosition(visible.getMidX(),
                             visible.getMaxY() - content_.barHeight - heightOf(*background_) / 2 - 45);
    addChild(background_);
    addStationTexts();
    addConditions();
    addStars();
    addShop();
    for (int item = 0; item < ITEM_COUNT; ++item) {
        // Goes through setTicked so that the mark and the cost agree from the start. No check is
        // made that the coins suffice, and choiceChanged already runs here, before create has
        // returned the window.
        if (content_.ticked[item]) setTicked(item, true);
    }
    if (content_.showsReplays) addReplays();
    addButtons();
    return true;
}

void StageWindow::onEnter() {
    ModalLayer::onEnter();
    // The launcher is given this window by reference, so onExit takes it back.
    NativeLauncher::listen(*this);
}

void StageWindow::onExit() {
    NativeLauncher::stopListening(*this);
    ModalLayer::onExit();
}

void StageWindow::addStationTexts() {
    const StageEntry& station = content_.station;
    Label* line = MenuText::create(content_.lineName, 32, MenuText::WHITE);
    MenuText::placeLeft(*line, 125, 670);
    background_->addChild(line);
    Label* name = MenuText::create(station.name, 42, MenuText::WHITE);
    // The name's box reaches 10 into the line name's box above it. With heights of 40 and 50 its
    // centre is at 635 and its top at 660, over the line name's bottom at 650.
    MenuText::placeLeft(*name, 125, 670 - heightOf(*line) / 2 - heightOf(*name) / 2 + 10);
    background_->addChild(name);

    Sprite* clock = Sprite::create("stage_select/time_icon.png");
    MenuText::placeLeft(*clock, 105, 549);
    background_->addChild(clock);
    char limit[64];
    std::snprintf(limit, sizeof limit, "制限時間:%d秒", station.timeLimit);
    Label* time = MenuText::create(limit, 39, MenuText::NAVY);
    MenuText::placeLeft(*time, clock->getBoundingBox().getMaxX() + 10, 549);
    background_->addChild(time);
    addRule(510);
}

void StageWindow::addConditions() {
    const StageEntry& station = content_.station;
    Sprite* star = Sprite::create("stage_select/star_icon.png");
    MenuText::placeLeft(*star, 90, 467);
    background_->addChild(star);
    Label* title = MenuText::create("ゲームクリア条件", 39, MenuText::NAVY);
    MenuText::placeLeft(*title, star->getBoundingBox().getMaxX() + 10, 467);
    background_->addChild(title);
    // Only the first clear condition is shown; a station with none gets an empty line.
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
    const StageEntry& station = content_.station;
    const float w = widthOf(*background_);
    // Leaves 50 free at either side when a star is 63 wide: 50 + 3 * 63 + 2 * gap comes to w - 50.
    // Another star width would shift the right-hand star off that margin.
    const float gap = (w - 100 - 189) / 2;
    for (int k = 0; k < 3; ++k) {
        Sprite* empty = Sprite::create("result/star00_l.png");
        const Size star = empty->getContentSize();
        empty->setPosition(50 + k * (star.width + gap) + star.width / 2, 329);
        background_->addChild(empty);
        if (content_.stars[k]) {
            Sprite* won = Sprite::create("result/star01_l.png");
            won->setPosition(star.width / 2, star.height / 2);
            empty->addChild(won);
        }
        // A station with fewer than three achievements keeps its stars, with no words under the
        // rest.
        const std::string words =
            k < static_cast<int>(station.achievements.size())
                ? ConditionText::achievement(StageManager::ACHIEVEMENT_CONDITIONS, station.achievements[k])
                : "";
        Label* text = MenuText::create(words, 20, MenuText::NAVY);
        text->setHorizontalAlignment(TextHAlignment::CENTER);
        text->setLineHeight(23);
        // Hung by its top edge, so that further lines grow downwards and not into the star.
        text->setAnchorPoint({0.5f, 1});
        text->setPosition(empty->getPositionX(), 329 - star.height / 2);
        // A long combo name under an outer star would run off the window.
        const float x = empty->getPositionX();
        // The text is centred on x, so its room is twice the distance to the nearer side, less the
        // margin. For a star 63 wide the first x is 81.5, which allows 2 * (81.5 - 15) = 133.
        ShrinkToFit::width(*text, 2 * (std::min(x, w - x) - PANEL_MARGIN));
        background_->addChild(text);
    }
    Label* score =
        MenuText::create("ベストスコア:" + Config::numberFormat(content_.bestScore), 30, MenuText::NAVY);
    if (content_.showsReplays) {
        // Its replay buttons stand at its right.
        score->setAnchorPoint({0, 0});
        score->setPosition(PANEL_MARGIN + 20, 195);
        // Comes to w - 282. From its left edge at 35 the score then ends by w - 247, while ベスト,
        // centred at w - 193 and 96 wide, begins at w - 241.
        ShrinkToFit::width(*score, w - 2 * PANEL_MARGIN - 20 - BEST_WIDTH - EXPORT_WIDTH - 3 * REPLAY_GAP);
    } else {
        score->setAnchorPoint({0.5f, 0});
        score->setPosition(w / 2, 195);
    }
    background_->addChild(score);
    addRule(180);
}

void StageWindow::addShop() {
    Label* title = MenuText::create("購入するアイテムを選んでください", 24, MenuText::NAVY);
    MenuText::placeLeft(*title, 75, 152);
    background_->addChild(title);
    for (int item = 0; item < ITEM_COUNT; ++item) addItem(item);
    // Waits until the loop is done, because it goes through all of items_.
    showAffordable();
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
    Label* text = MenuText::create(caption(item, content_.prices[item]), 20, MenuText::NAVY);
    text->setHorizontalAlignment(TextHAlignment::CENTER);
    text->setLineHeight(20);
    text->setPosition(x, 87 - heightOf(*picture) / 2 - heightOf(*text) / 2 + 3);
    background_->addChild(text);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this, item](Touch* touch, Event*) {
        // A touch refused here does not reach onTouchEnded, so an item that takes no touch neither
        // clicks nor toggles.
        if (!content_.itemTakesTouch[item] || !isOnItem(item, *touch)) return false;
        AudioManager::getInstance()->clickSe();
        return true;
    };
    listener->onTouchEnded = [this, item](Touch* touch, Event*) {
        // Tested again on release: a finger that slid off the item has made the click but changes
        // nothing.
        if (isOnItem(item, *touch)) toggleItem(item);
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, picture);
}

bool StageWindow::isOnItem(int item, const Touch& touch) const {
    return isInTouchArea(*items_[item], touch.getLocation());
}

void StageWindow::toggleItem(int item) {
    if (isTicked(item)) {
        // With ticksStay a tap cannot take a tick back, and the cost stays as well.
        if (content_.ticksStay) return;
        setTicked(item, false);
    } else if (canAfford(item)) {
        setTicked(item, true);
    } else if (callbacks_.coinsShort) {
        callbacks_.coinsShort();
    }
}

// Call it only for a real change. Ticking a ticked item would add a second mark and count its
// price twice. With prices of 10 and 20, ticking both brings the cost to 30, and unticking the
// first brings it back to 20.
void StageWindow::setTicked(int item, bool on) {
    Sprite* picture = items_[item];
    if (on) {
        Sprite* mark = Sprite::create("stage_select/check.png");
        mark->setPosition(widthOf(*picture), heightOf(*picture) - 10);
        picture->addChild(mark, 0, TAG_TICK);
    } else {
        picture->removeChildByTag(TAG_TICK);
    }
    choice_.ticked[item] = on;
    choice_.cost += on ? content_.prices[item] : -content_.prices[item];
    showAffordable();
    if (callbacks_.choiceChanged) callbacks_.choiceChanged(choice_);
}

void StageWindow::showAffordable() {
    // A ticked item keeps its colours whatever coins are left, since its price is already in the
    // cost.
    for (int item = 0; item < ITEM_COUNT; ++item) items_[item]->setGray(!isTicked(item) && !canAfford(item));
}

void StageWindow::onMovieRewarded(int coins) {
    // The number replaces the held count and is not added to it. Ticks and cost stay as they were.
    content_.coins = coins;
    showAffordable();
}

void StageWindow::addButtons() {
    const float centre = Director::getInstance()->getVisibleRect().getMidX();
    const float y = background_->getBoundingBox().getMinY() - 15;
    MenuItemSprite* cancelButton = PressedButton::create("stage_select/cancel_btn.png", [this](Ref*) {
        AudioManager::getInstance()->clickSe();
        cancel();
    });
    // Anchored by its top right corner, as play is by its top left, so the two hang from the same
    // height with 10 between them about the screen's centre.
    cancelButton->setAnchorPoint({1, 1});
    if (!content_.canCancel) PressedButton::disable(*cancelButton);
    cancelButton->setPosition(centre - 5, y);
    MenuItemSprite* playButton = PressedButton::create("stage_select/play_btn.png", [this](Ref*) {
        AudioManager::getInstance()->clickSe();
        // The window stays up after this; unlike cancel, play does not remove it.
        if (callbacks_.play) callbacks_.play();
    });
    playButton->setName("PlayBtn");
    playButton->setAnchorPoint({0, 1});
    playButton->setPosition(centre + 5, y);
    Menu* menu = Menu::create(cancelButton, playButton);
    menu->setName("PlayBtnMenu");
    menu->setPosition(0, 0);
    addChild(menu);
}

void StageWindow::addReplays() {
    const float w = widthOf(*background_);
    const auto button = [](const char* text, float width, const char* name,
                               const std::function<void()>& callback) {
        // The callback is captured as a copy, so the button does not depend on the reference
        // passed in. An empty one leaves just the click.
        MenuItemSprite* item = PillButton::create(text, width, REPLAY_BLUE, [callback](Ref*) {
            AudioManager::getInstance()->clickSe();
            if (callback) callback();
        });
        item->setName(name);
        return item;
    };
    Menu* menu = Menu::create();
    menu->setName("ReplayMenu");
    menu->setPosition(0, 0);
    background_->addChild(menu);
    if (content_.proven) {
        Label* mark = MenuText::create("実証済み", 24, MenuText::RED);
        mark->setName("ProvenMark");
        mark->setRotation(-12);
        mark->setPosition(w - 62, 380);
        background_->addChild(mark);
        MenuItemSprite* proof = button("お手本", 110, "ProofBtn", callbacks_.playProof);
        proof->setPosition(w - PANEL_MARGIN - 65, 640);
        menu->addChild(proof);
    }
    MenuItemSprite* exporter = button("書き出し", EXPORT_WIDTH, "ExportBtn", callbacks_.exportBest);
    exporter->setPosition(w - PANEL_MARGIN - EXPORT_WIDTH / 2 - 10, 210);
    MenuItemSprite* best = button("ベスト", BEST_WIDTH, "BestBtn", callbacks_.playBest);
    best->setPosition(exporter->getPositionX() - EXPORT_WIDTH / 2 - REPLAY_GAP - BEST_WIDTH / 2, 210);
    for (MenuItemSprite* item : {best, exporter}) {
        // Without a best round both buttons stay in view but take no press. The proof button
        // depends on proven alone.
        item->setEnabled(content_.hasBest);
        menu->addChild(item);
    }
}

void StageWindow::addRule(float y) {
    DrawNode* rule = DrawNode::create();
    rule->drawSegment({FRAME_EDGE, y}, {widthOf(*background_) - FRAME_EDGE, y}, 1, RULE_NAVY);
    background_->addChild(rule);
}

// The handler runs after the window has left its parent, so it no longer finds it there. Nothing
// after removeFromParent may touch a member.
void StageWindow::cancel() {
    const std::function<void()> cancelled = callbacks_.cancelled;
    // A copy: the window may be gone once it left its parent.
    removeFromParent();
    if (cancelled) cancelled();
}
