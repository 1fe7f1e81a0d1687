/*
 * Builds the small windows over a line map, each as a modal layer added to the map with a frame,
 * its texts and one or two buttons below the frame. Positions are chained: each piece is placed
 * from the edge of the one before, so a piece must have its text, size and position before the
 * next is laid out. The windows keep no state of their own; a tag on the map layer identifies an
 * open one, and closing removes the child with that tag.
 */
#include "game/menu/LineMapWindows.h"

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "game/menu/LineMapLayer.h"
#include "game/menu/MenuText.h"
#include "game/platform/NativeLauncher.h"
#include "game/platform/PlatformSettings.h"
#include "game/progress/AudioManager.h"
#include "game/progress/DataManager.h"
#include "game/session/StageManager.h"
#include "game/ui/ModalLayer.h"
#include "game/ui/PressedButton.h"
#include "game/ui/ShrinkToFit.h"
#include "game/ui/WindowFrame.h"

using namespace engine;

namespace {

// The float divisors matter: whole-number division would turn 35 / 255 into 0 instead of about
// 0.14.
const Color4F RULE_GREEN(35 / 255.0f, 177 / 255.0f, 77 / 255.0f, 1);

Vec2 screenCentre() { return Director::getInstance()->getVisibleRect().getCentre(); }

// The bounding box is in the parent's coordinates, so the result only fits nodes that share that
// parent.
float bottomOf(const Node& node) { return node.getBoundingBox().getMinY(); }
float heightOf(const Node& node) { return node.getContentSize().height; }

// The tag doubles as the z order, so the review window (69) lies above a small window (68), and
// both lie above the stage window (27).
ModalLayer* modalOn(LineMapLayer& layer, uint8_t opacity, int tag) {
    ModalLayer* modal = ModalLayer::create();
    modal->setOpacity(opacity);
    layer.addChild(modal, tag, tag);
    return modal;
}

Scale9Sprite* frameOn(ModalLayer& modal, float height, Vec2 centre) {
    Scale9Sprite* frame = WindowFrame::create(LineMapWindows::WIDTH, height);
    frame->setPosition(centre);
    modal.addChild(frame);
    return frame;
}

// A title at the top of the frame with the green rule under it.
Label* titleOn(Scale9Sprite& frame, const std::string& text, float size) {
    // Positions are local to the frame: at a height of 367 the title's centre is at y 307, and the
    // rule runs from x 20 to 485 in a frame 505 wide. The title is returned so that the caller can
    // stack its text below it.
    const Size window = frame.getContentSize();
    Label* title = MenuText::create(text, size, MenuText::GREY);
    title->setPosition(window.width / 2, window.height - 60);
    frame.addChild(title);
    const float y = bottomOf(*title) - 15;
    DrawNode* rule = DrawNode::create();
    rule->drawSegment({20, y}, {window.width - 20, y}, 1, RULE_GREEN);
    frame.addChild(rule);
    return title;
}

// Puts a label centred at x with its top edge at y.
void placeUnder(Label& label, float x, float top) { label.setPosition(x, top - heightOf(label) / 2); }

void addMenu(ModalLayer& modal, MenuItem* first, MenuItem* second = nullptr) {
    Menu* menu = Menu::create(first, second);
    menu->setName("Buttons");
    // With the menu at the modal's origin, button positions worked out from the frame, a child of
    // the same modal, hold unchanged.
    menu->setPosition(0, 0);
    modal.addChild(menu);
}

// Two buttons side by side under the frame, 5 points either side of x.
void pairUnder(ModalLayer& modal, const Node& frame, float x, MenuItemSprite* left, MenuItemSprite* right) {
    // The left button's height sets the row for both. The anchors on the facing edges keep the gap
    // at 10 whatever the widths: for x = 320 the edges are at 315 and 325.
    const float y = bottomOf(frame) - 10 - heightOf(*left) / 2;
    left->setAnchorPoint({1, 0.5f});
    left->setPosition(x - 5, y);
    right->setAnchorPoint({0, 0.5f});
    right->setPosition(x + 5, y);
    addMenu(modal, left, right);
}

}  // namespace

void LineMapWindows::showCoinShort(LineMapLayer& layer) { showMessage(layer, "コインが足りません"); }

void LineMapWindows::showMessage(LineMapLayer& layer, const std::string& text) {
    ModalLayer* modal = modalOn(layer, 200, LineMapLayer::TAG_SMALL_WINDOW);
    modal->setName("MessageWindow");
    Scale9Sprite* frame = frameOn(*modal, 122, screenCentre() + Vec2(0, 40));
    Label* words = MenuText::create(text, 35, MenuText::RED);
    // 61 is half the frame's height of 122, which puts the words in its middle.
    words->setPosition(LineMapWindows::WIDTH / 2, 61);
    // A file's path or a long sentence still stands on its one line.
    ShrinkToFit::width(*words, LineMapWindows::WIDTH - 40);
    frame->addChild(words);
    // The callback runs long after this call has returned, so it keeps a pointer to the map layer,
    // which is the parent of the modal and its button.
    LineMapLayer* map = &layer;
    MenuItemSprite* close = PressedButton::create("stage_select/close_btn.png", [map](Ref*) {
        AudioManager::getInstance()->clickSe();
        closeSmallWindow(*map);
    });
    close->setPosition(screenCentre().x, bottomOf(*frame) - 10 - heightOf(*close) / 2);
    addMenu(*modal, close);
    modal->growFromScreenCentre(0.3f);
}

void LineMapWindows::showMovieOffer(LineMapLayer& layer) {
    ModalLayer* modal = modalOn(layer, 200, LineMapLayer::TAG_SMALL_WINDOW);
    modal->setName("MovieOfferWindow");
    Scale9Sprite* frame = frameOn(*modal, 367, screenCentre() + Vec2(0, 40));
    const float middle = WIDTH / 2;
    Label* title = titleOn(*frame, "動画視聴", 50);
    Label* shortage = MenuText::create("コインが足りません", 35, MenuText::RED);
    // The rule already lies 15 below the title, so this text starts 32 below the rule.
    placeUnder(*shortage, middle, bottomOf(*title) - 47);
    frame->addChild(shortage);
    Label* watch = MenuText::create("動画広告を最後まで", 35, MenuText::GREY);
    placeUnder(*watch, middle, bottomOf(*shortage) - 20);
    frame->addChild(watch);
    Label* then = MenuText::create("見ると", 35, MenuText::GREY);
    // The x given is the left edge of the line above and becomes the centre of these words, so
    // half of them stand out to the left. The coin and the reward text then continue the row to
    // the right.
    placeUnder(*then, watch->getBoundingBox().getMinX(), bottomOf(*watch));
    frame->addChild(then);
    Sprite* coin = Sprite::create("stage_select/coin.png");
    MenuText::placeLeft(*coin, then->getBoundingBox().getMaxX(), then->getPositionY());
    frame->addChild(coin);
    char present[64];
    // MOVIE_REWARD only fills in the text here; no coins are paid by this window. With one digit
    // the text takes 21 bytes in UTF-8 plus the terminator, well within the buffer.
    std::snprintf(present, sizeof present, "×%d枚プレゼント", MOVIE_REWARD);
    Label* reward = MenuText::create(present, 35, MenuText::GREY);
    MenuText::placeLeft(*reward, coin->getBoundingBox().getMaxX() - 5, then->getPositionY());
    frame->addChild(reward);

    LineMapLayer* map = &layer;
    MenuItemSprite* cancel = PressedButton::create("stage_select/ad_cancel_btn.png", [map](Ref*) {
        AudioManager::getInstance()->clickSe();
        closeSmallWindow(*map);
    });
    MenuItemSprite* play = PressedButton::create("stage_select/ad_play_btn.png", [map](Ref*) {
        NativeLauncher::sendScreen("CoinShortPlayMovieAd");
        NativeLauncher::playMovieAd();
        // Closing comes last because it removes the modal holding the button whose callback is
        // running.
        closeSmallWindow(*map);
    });
    pairUnder(*modal, *frame, screenCentre().x, cancel, play);
    modal->growFromScreenCentre(0.3f);
}

void LineMapWindows::showReview(LineMapLayer& layer) {
    DataManager* data = DataManager::getInstance();
    // Stations count from 0, so 3 is the fourth one.
    if (StageManager::getInstance()->getStage() != 3 || !data->isReview()) return;
    // The flag is set as the window opens, not when a button is tapped, so a player who just
    // closes it has been asked too.
    data->setReviewFlg();
    ModalLayer* modal = modalOn(layer, 90, LineMapLayer::TAG_REVIEW_WINDOW);
    modal->setName("ReviewWindow");
    Scale9Sprite* frame = frameOn(*modal, 380, screenCentre());
    Label* title = titleOn(*frame, "★遊んでくれてありがとう★", 32);
    Label* body = MenuText::create(
        "遊んでくれてありがとう！\n今後も無料でアプリを\n提供する励みになりますので\nレビューをお願いします！"
        "\n"
        "★5をつけてもらえると\nとても嬉しいです！",
        24, MenuText::GREY);
    // The width limit has to come before the height is read below, since wrapping can add lines
    // and make the label taller.
    body->setMaxLineWidth(WIDTH - 100);
    MenuText::placeLeft(*body, 50, bottomOf(*title) - 30 - heightOf(*body) / 2);
    frame->addChild(body);

    LineMapLayer* map = &layer;
    MenuItemSprite* close = PressedButton::create("title/close_btn.png", [map](Ref*) { closeReview(*map); });
    // This button leaves the window open; only the close button or the back key's handling takes
    // it away.
    MenuItemSprite* review = PressedButton::create(
        "title/review_btn.png", [](Ref*) { NativeLauncher::showReview(PlatformSettings::STORE_ID); });
    pairUnder(*modal, *frame, frame->getPositionX(), close, review);
}

// The opening's blocker uses this tag as well, so callers must know which of the two is up.
void LineMapWindows::closeSmallWindow(LineMapLayer& layer) {
    layer.removeChildByTag(LineMapLayer::TAG_SMALL_WINDOW);
}

void LineMapWindows::closeReview(LineMapLayer& layer) {
    layer.removeChildByTag(LineMapLayer::TAG_REVIEW_WINDOW);
}
