/*
 * Builds the strip across the top of a round and keeps its score, time bar and seconds up to date.
 * init hangs the picture from the top edge of the screen and tags it. The show methods then add
 * labels and the bar as children of that picture, in its own coordinates, so they keep their place
 * on it whatever the screen's width. The update methods find those children by name and do nothing
 * before the matching show method has run. The seconds are placed from the bar's percentage, so
 * the ratio must be updated first.
 */
#include "game/round/HeaderLayer.h"

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/round/RoundTags.h"
#include "game/session/StageManager.h"
#include "game/ui/GameFont.h"

using namespace engine;

namespace {
// The width, in points, of the picture's edge taken to widen the header.
constexpr float EDGE_COLUMN = 2;
}  // namespace

HeaderLayer* HeaderLayer::create() { return createRef<HeaderLayer>(); }

bool HeaderLayer::init() {
    if (!Layer::init()) return false;
    visible_ = Director::getInstance()->getVisibleRect();
    stageManager_ = StageManager::getInstance();
    // backgroundPicture reads stageManager_, so the manager must be set before this line.
    Sprite* bg = Sprite::create(backgroundPicture());
    bg->setAnchorPoint({0.5f, 1.0f});
    bg->setPosition(visible_.getMidX(), visible_.getMaxY());
    // On a screen wider than the picture, its edge columns drawn out to the screen's edges
    // carry the header's colours over the cars' art beneath.
    const Size size = bg->getContentSize();
    const float wing = (visible_.size.width - size.width) / 2;
    if (wing > 0) {
        for (const float side : {-1.0f, 1.0f}) {
            // The strips skip the picture's outermost point: they span 1 to 3 on the left and
            // width - 3 to width - 1 on the right.
            const float column = side < 0 ? 1 : size.width - 1 - EDGE_COLUMN;
            Sprite* edge = Sprite::create(backgroundPicture(), Rect(column, 0, EDGE_COLUMN, size.height));
            edge->setAnchorPoint({side < 0 ? 1.0f : 0.0f, 1.0f});
            edge->setPosition(visible_.getMidX() + side * size.width / 2, visible_.getMaxY());
            // A wing of 60 points takes a scale of 60 / 2 = 30. The anchor lies on the picture's
            // side, so the strip stretches outwards.
            edge->setScaleX(wing / EDGE_COLUMN);
            // This sets the z order alone. With the tag as well, background() could return an edge
            // instead of the picture.
            addChild(edge, RoundTags::TAG_HEADER_BG);
        }
    }
    addChild(bg, RoundTags::TAG_HEADER_BG, RoundTags::TAG_HEADER_BG);
    return true;
}

std::string HeaderLayer::backgroundPicture() const {
    char file[64];
    // Area 3 gives hdr_bg03.jpg.
    std::snprintf(file, sizeof file, "pzl_header/hdr_bg%02d.jpg", stageManager_->getArea());
    return file;
}

Node* HeaderLayer::background() const { return getChildByTag(RoundTags::TAG_HEADER_BG); }

// Adds two new labels at each call without removing earlier ones, so a second call would draw over
// the first.
void HeaderLayer::showStationName(std::string name, std::string nameEn) {
    Node* bg = background();
    const Size size = bg->getContentSize();
    // White alone fades into the light parts of the header's picture. The outline pads each
    // box by its width, so the boxes move out by as much to keep the letters where they were.
    const Color4B outline(40, 40, 40, 255);
    const int width = 2;
    Label* label = Label::createWithTTF(name, GAME_FONT, 34);
    label->setTextColor(Color4B(255, 255, 255, 255));
    label->enableOutline(outline, width);
    label->setAnchorPoint({0, 1});
    label->setPosition(size.width / 2 + 23 - width, size.height - 2 + width);
    bg->addChild(label);
    Label* english = Label::createWithTTF(nameEn, GAME_FONT, 18);
    english->setTextColor(Color4B(255, 255, 255, 255));
    english->enableOutline(outline, width);
    english->setAnchorPoint({0, 1});
    // The name's box is 2 * width taller for its outline and starts width higher, so its bottom is
    // width too low. Adding 2 * width undoes that and raises this box by its own outline; the 9
    // lets the two lines' boxes overlap.
    english->setPosition(label->getPositionX(),
                         label->getPositionY() - label->getContentSize().height + 9 + 2 * width);
    bg->addChild(english);
}

void HeaderLayer::showScore(int score) {
    Node* bg = background();
    Sprite* caption = Sprite::create("pzl_header/score_txt.png");
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(23, 32);
    bg->addChild(caption);
    LabelAtlas* number = LabelAtlas::create(std::to_string(score), "fonts/number.png", 20, 30, ',');
    number->setName("ScoreLabel");
    number->setAnchorPoint({1, 0.5f});
    // Anchored on its right edge at the middle of the picture, so a longer score grows to the
    // left.
    number->setPosition(bg->getContentSize().width / 2, 32);
    bg->addChild(number);
}

void HeaderLayer::updateScore(int score) {
    if (auto* number = background()->getChildByName<LabelAtlas>("ScoreLabel"))
        number->setString(std::to_string(score));
}

void HeaderLayer::showTimer(int seconds) {
    Node* bg = background();
    const Size size = bg->getContentSize();
    Sprite* caption = Sprite::create("pzl_header/time_txt.png");
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(size.width / 2 + 12, 32);
    bg->addChild(caption);

    ProgressTimer* bar = ProgressTimer::create(Sprite::create("pzl_header/time_bar.png"));
    bar->setName("Timer");
    bar->setType(ProgressTimer::Type::BAR);
    bar->setPercentage(0);
    bar->setBarChangeRate({1, 0});
    // With the change rate along x alone, a midpoint of x = 0 holds the left end still and the bar
    // empties from the right.
    bar->setMidpoint({0, 1});
    bar->setAnchorPoint({0, 0.5f});
    bar->setPosition(caption->getPositionX() + caption->getContentSize().width - 15,
                     caption->getPositionY() - 6);
    bg->addChild(bar);

    Label* number = Label::createWithTTF(std::to_string(seconds), GAME_FONT, 13);
    number->setName("TimerNum");
    number->enableGlow(Color4B(255, 160, 40, 255));
    number->setTextColor(Color4B(255, 160, 40, 255));
    number->enableOutline(Color4B(90, 40, 0, 255), 2);
    number->setAnchorPoint({1, 0});
    number->setPosition(size.width - 23, bar->getPositionY() + bar->getContentSize().height / 2 - 2);
    bg->addChild(number);
    // The float literal picks the ratio overload; a plain 1 would set the seconds instead. The bar
    // is now full, which matches the number's unshifted place above.
    updateTimer(1.0f);
}

void HeaderLayer::updateTimer(float ratio) {
    if (auto* bar = background()->getChildByName<ProgressTimer>("Timer")) bar->setPercentage(ratio * 100);
}

void HeaderLayer::updateTimer(int seconds) {
    Node* bg = background();
    auto* number = bg->getChildByName<Label>("TimerNum");
    auto* bar = bg->getChildByName<ProgressTimer>("Timer");
    if (!number || !bar) return;
    number->setString(std::to_string(seconds));
    // The empty part of the bar in points: a bar 200 wide at 75 % gives 50, so the number moves 50
    // to the left with the bar's end.
    const float shift = (100 - bar->getPercentage()) / 100 * bar->getContentSize().width;
    number->setPositionX(bg->getContentSize().width - 23 - shift);
}
