/*
 * Draws one passenger and turns raw touches into calls on its PassengerListener, which decides
 * what they mean. The node and its cells start transparent: the cells give the shape for hit
 * tests, while the picture child is what the player sees and what wobbles or shakes. Scale doubles
 * as state, since exactly POOL_SCALE means waiting in the pool, and the touch and hit tests read
 * it. A lift saves the resting place before the block starts to follow the touch, so that
 * moveBeforePoint can undo it.
 */
#include "game/round/BlockObj.h"

#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeOut.h"
#include "engine/core/actions/FadeTo.h"
#include "engine/core/actions/JumpBy.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "engine/media/SpriteFrameCache.h"
#include "game/progress/AudioManager.h"
#include "game/round/FloatingText.h"
#include "game/round/PassengerListener.h"
#include "game/round/RoundTags.h"

using namespace engine;

BlockObj* BlockObj::create(int id, const PassengerKind& kind, PassengerListener& listener) {
    return createRef<BlockObj>(id, kind, listener);
}

bool BlockObj::init(int id, const PassengerKind& kind, PassengerListener& listener) {
    if (!Sprite::init()) return false;
    id_ = id;
    listener_ = &listener;
    setTextureRect({0, 0, CELL * kind.width, CELL * kind.height});
    setOpacity(0);
    // Position now means the lower left corner, the point CarGrid compares with the corners of its
    // cells.
    setAnchorPoint({0, 0});
    blockNumber_ = kind.number;
    blockWidth_ = kind.width;
    blockHeight_ = kind.height;
    for (size_t i = 0; i < kind.blockXs.size(); ++i) addBlock(kind.blockXs[i], kind.blockYs[i]);
    // Needs the content size set above, as the picture is centred in it.
    addImage(kind.imageFilename);
    addEventListener();
    return true;
}

void BlockObj::addEventListener() {
    auto* listener = EventListenerTouchOneByOne::create();
    // A touch a passenger takes is not also a tap on what lies below it.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(*t); };
    listener->onTouchMoved = [this](Touch* t, Event*) {
        listener_->onDragged(
            *this, getParent() ? getParent()->convertToNodeSpace(t->getLocation()) : t->getLocation());
    };
    // Between steps only the picture and its preview follow; the round's moves come at steps.
    listener->onTouchFollowed = listener->onTouchMoved;
    listener->onTouchEnded = [this](Touch*, Event*) { listener_->onDropped(*this); };
    listener->onTouchCancelled = [this](Touch*, Event*) { listener_->onCancelled(*this); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    beforePoint_ = getPosition();
}

void BlockObj::addBlock(int x, int y) {
    Sprite* cell = Sprite::create();
    cell->setTextureRect({0, 0, CELL, CELL});
    cell->setAnchorPoint({0, 0});
    cell->setPosition(CELL * x, CELL * y);
    cell->setOpacity(0);
    addChild(cell, TAG_CELL, TAG_CELL);
    // Column and row are kept beside the sprite so that mirror can work out the new place from
    // them.
    blockCells_.push_back({cell, x, y});
}

void BlockObj::addImage(const std::string& frameName) {
    if (frameName.empty()) return;
    Sprite* picture = Sprite::createWithSpriteFrameName(frameName);
    picture->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(picture, TAG_PICTURE, TAG_PICTURE);
    const size_t png = frameName.find(".png");
    // The name without its ending is the stem of the other drawings: a.png gives a, then a_lgt.png
    // and a_mir.png. With no picture, or no .png in its name, the stem stays empty.
    if (png != std::string::npos) fileName_ = frameName.substr(0, png);
}

std::vector<Sprite*> BlockObj::cellSprites() const {
    std::vector<Sprite*> cells;
    for (Node* child : getChildren()) {
        if (child->getTag() == TAG_CELL) cells.push_back(static_cast<Sprite*>(child));
    }
    return cells;
}

// The pool's passenger is small: a touch anywhere in the pool, up to three times its box, is meant for it.
bool BlockObj::onTouchBegan(const Touch& touch) {
    if (!getParent()) return false;
    const Vec2 location = getParent()->convertToNodeSpace(touch.getLocation());
    if (getScale() != POOL_SCALE) {
        if (!getBoundingBox().containsPoint(location)) return false;
    } else {
        const Rect box = getBoundingBox();
        // The box grows to the right and upwards only, from its lower left corner: a 140 by 70
        // passenger at half size has a 70 by 35 box and answers within 210 by 105, as far as the
        // pool reaches.
        const Rect stretched(box.origin, Size(box.size.width * 3, box.size.height * 3));
        if (!poolBox_ || !poolBox_->containsPoint(location) || !stretched.containsPoint(location))
            return false;
    }
    return listener_->onPickedUp(*this, location, touch.getKind());
}

void BlockObj::placeInPool(const Vec2& position, const Rect& poolBox) {
    setScale(POOL_SCALE);
    setPosition(position);
    poolBox_ = poolBox;
}

void BlockObj::lift(const Vec2& location, float raise) {
    // hold saves beforePoint_, so it must come before carry, which moves the block.
    hold();
    carry(location, raise);
}

void BlockObj::hold() {
    setLocalZOrder(RoundTags::TAG_BLOCK_DRAGGED);
    beforePoint_ = getPosition();
    touchBlockAction();
    AudioManager::getInstance()->playSe("se/button65.mp3");
}

void BlockObj::carry(const Vec2& location, float raise) {
    setScale(1.0f);
    // Kept for the whole drag, so each later followTouch holds the same distance.
    raise_ = raise;
    followTouch(location);
}

void BlockObj::followTouch(const Vec2& location) {
    // With a raise of 60 the lower edge sits 60 above the touch; with 0 a passenger 70 high is
    // centred, its edge 35 below.
    const float below = raise_ > 0 ? -raise_ : getContentSize().height / 2;
    setPosition(location - Vec2(getContentSize().width / 2, below));
}

void BlockObj::settle() { setLocalZOrder(RoundTags::TAG_BLOCK); }

void BlockObj::moveBeforePoint(bool inCar) {
    // beforePoint_ holds no scale, so the caller has to say where the lift began.
    setScale(inCar ? 1.0f : POOL_SCALE);
    setPosition(beforePoint_);
}

void BlockObj::shakeNo() {
    Node* picture = getChildByTag(TAG_PICTURE);
    if (!picture) return;
    // The offsets add up to nothing (-8 + 16 - 16 + 8), so the picture ends where it began after
    // 0.3 seconds. The block's own position is not touched.
    picture->runAction(Sequence::create({MoveBy::create(0.05f, {-8, 0}), MoveBy::create(0.1f, {16, 0}),
                                         MoveBy::create(0.1f, {-16, 0}), MoveBy::create(0.05f, {8, 0})}));
}

// The point is in the block's own space. At full size gaps in the shape do not count: in an L of
// three cells the empty fourth gives false.
bool BlockObj::isTouchBlock(const Vec2& point) const {
    if (getScale() == POOL_SCALE) return true;
    for (Sprite* cell : cellSprites()) {
        const Rect box(cell->getBoundingBox().origin, Size(CELL, CELL));
        if (box.containsPoint(point)) return true;
    }
    return false;
}

void BlockObj::touchBlockAction() {
    Node* picture = getChildByTag(TAG_PICTURE);
    if (!picture) return;
    // A wobble still running is left alone, so touching again neither stacks the movements nor
    // reports onWobbled twice.
    if (Action* running = picture->getActionByTag(WOBBLE_ACTION_TAG); running && !running->isDone()) return;
    // The three parts last one second each and bring the picture back to its place and size before
    // onWobbled is called.
    auto* wobble = Sequence::create({
        Spawn::create({
            Sequence::create({ScaleTo::create(0.5f, 1.05f), ScaleTo::create(0.5f, 1.0f)}),
            Sequence::create({MoveBy::create(0.25f, {5, 0}), MoveBy::create(0.25f, {-5, 0}),
                              MoveBy::create(0.25f, {-5, 0}), MoveBy::create(0.25f, {5, 0})}),
            JumpBy::create(1.0f, {0, 0}, 10, 1),
        }),
        CallFunc::create([this] { listener_->onWobbled(*this); }),
    });
    wobble->setTag(WOBBLE_ACTION_TAG);
    picture->runAction(wobble);
}

void BlockObj::addLite() {
    Node* picture = getChildByTag(TAG_PICTURE);
    if (!picture || picture->getChildByTag(TAG_LITE)) return;
    Sprite* lite = Sprite::createWithSpriteFrameName(fileName_ + "_lgt.png");
    lite->setOpacity(0);
    lite->setFlippedX(flippedX_);
    lite->setPosition(picture->getContentSize().width / 2, picture->getContentSize().height / 2);
    picture->addChild(lite, TAG_LITE, TAG_LITE);
    // Brightens, stays and fades in a cycle of 1.1 seconds until removeLite takes the sprite away.
    lite->runAction(RepeatForever::create(
        Sequence::create({FadeTo::create(0.4f, 255), DelayTime::create(0.3f), FadeTo::create(0.4f, 0)})));
}

void BlockObj::removeLite() {
    if (Node* picture = getChildByTag(TAG_PICTURE)) picture->removeChildByTag(TAG_LITE);
}

void BlockObj::showNotYetText() {
    FloatingText text{
        "まだ動かせないよ!!", 20, Color4B(255, 255, 255, 255), Color4B(0, 0, 0, 255), 1, 40, false};
    // Uses the drawn size: in the pool a 140 by 70 passenger has its middle (35, 17.5) from its
    // corner.
    const Vec2 centre = getPosition() + Vec2(getContentSize().width * getScaleX() / 2,
                                             getContentSize().height * getScaleY() / 2);
    text.showAt(getParent(), centre, RoundTags::TAG_NOT_YET);
}

// The picture turns to its mirrored drawing, whose writing still reads forwards; a kind
// drawn without one is flipped.
void BlockObj::mirror() {
    flippedX_ = !flippedX_;
    setFlippedX(flippedX_);
    // The picture is flipped here with the rest; if it has a mirrored drawing it is set straight
    // again below, or it would be turned twice.
    for (Node* child : getChildren()) child->setFlippedX(flippedX_);
    const std::string mirrored = fileName_ + "_mir.png";
    auto* picture = getChildByTag<Sprite>(TAG_PICTURE);
    if (picture && SpriteFrameCache::getInstance()->hasSpriteFrame(mirrored)) {
        picture->setSpriteFrame(flippedX_ ? mirrored : fileName_ + ".png");
        picture->setFlippedX(false);
    }
    for (BlockData& data : blockCells_) {
        // In a passenger 3 wide, column 0 becomes 2 and column 1 stays; a second mirror brings the
        // old columns back.
        data.x = blockWidth_ - 1 - data.x;
        data.sprite->setPositionX(CELL * data.x);
    }
}

void BlockObj::throwAway(std::function<void()> done) {
    setLocalZOrder(RoundTags::TAG_BLOCK_THROWN);
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    // Moving by half the size while the anchor goes to the middle keeps a full-size passenger in
    // place: (100, 200) becomes (170, 235) for 140 by 70. It then shrinks towards its middle, not
    // its corner.
    setPosition(getPosition() + Vec2(getContentSize().width / 2, getContentSize().height / 2));
    setAnchorPoint({0.5f, 0.5f});
    // done runs after the shrink but while the block is still a child of its parent; RemoveSelf
    // comes last.
    runAction(Sequence::create({
        Spawn::create({ScaleTo::create(0.5f, 0.0f), FadeOut::create(0.5f),
                       CallFunc::create([] { AudioManager::getInstance()->playSe("se/button12.mp3"); })}),
        CallFunc::create(std::move(done)),
        RemoveSelf::create(),
    }));
}
