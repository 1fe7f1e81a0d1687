/*
 * Makes a block of square cells under one picture and lets the player drag it between the pool,
 * the car and the trash box. A touch frees the block's cells and raises the scene's isMoveBlock
 * flag; moving tints the cells by whether they fit; the release places, mirrors, returns or
 * discards the block. The scene, reached through the parent, owns the grid and the rules, while
 * the block remembers its start in beforePoint_. Each way a drag ends within the scene must lower
 * the flag, because onTouchBegan refuses new drags while it is up.
 */
#include "game/round/BlockObj.h"

#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Log.h"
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
#include "game/progress/AudioManager.h"
#include "game/round/FloatingText.h"
#include "game/round/RoundContext.h"
#include "game/rules/Scoring.h"

using namespace engine;

namespace {
// Also serves as the mark of a block outside the car: the touch code compares the scale with it,
// and 0.5 is exact in a float.
constexpr float POOL_SCALE = 0.5f;
const char* const NAME_WAITING = "MoveBlock";
const char* const NAME_PLACED = "MOVED_BLOCK";
const char* const NAME_THROWN = "ThrownBlock";
}  // namespace

BlockObj* BlockObj::create(int w, int h) { return createRef<BlockObj>(w, h); }

// The rectangle is invisible, but its content size centres the picture and places the block under
// the finger.
bool BlockObj::init(int w, int h) {
    if (!Sprite::init()) return false;
    setTextureRect({0, 0, CELL * w, CELL * h});
    setOpacity(0);
    return true;
}

// Gives nullptr for a block without a parent or under a node of another name, so callers test the
// result before using the round.
RoundContext* BlockObj::round() const {
    Node* parent = getParent();
    return parent && parent->getName() == "GameScene" ? dynamic_cast<RoundContext*>(parent) : nullptr;
}

// Call after positioning the block: the current position becomes the place an interrupted drag
// returns to.
void BlockObj::addEventListener() {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch*, Event*) { putBack(); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    beforePoint_ = getPosition();
}

// Needed before mirror(), which reflects the columns across this width.
void BlockObj::setBlockSize(int w, int h) {
    blockWidth_ = w;
    blockHeight_ = h;
}

// Column and row count from the block's lower left corner, matching the cell's anchor. The two -1
// values say the cell has no place in the car yet, and the cell stays invisible until a drag tints
// it.
void BlockObj::addBlock(int x, int y) {
    Sprite* cell = Sprite::create();
    cell->setTextureRect({0, 0, CELL, CELL});
    cell->setAnchorPoint({0, 0});
    cell->setPosition(CELL * x, CELL * y);
    cell->setColor(Color3B::GREEN);
    cell->setOpacity(0);
    addChild(cell, TAG_CELL, TAG_CELL);
    blockCells_.push_back({cell, x, y, -1, -1});
}

// The name without ".png" is kept for addLite(): "a.png" leads to "a_lgt.png". With an empty name
// there is no picture, and the wobble and the light do nothing.
void BlockObj::addImage(const std::string& frameName) {
    if (frameName.empty()) return;
    Sprite* picture = Sprite::createWithSpriteFrameName(frameName);
    picture->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(picture, TAG_PICTURE, TAG_PICTURE);
    const size_t png = frameName.find(".png");
    if (png != std::string::npos) fileName_ = frameName.substr(0, png);
}

std::vector<Sprite*> BlockObj::cellSprites() const {
    std::vector<Sprite*> cells;
    for (Node* child : getChildren()) {
        if (child->getTag() == TAG_CELL) cells.push_back(static_cast<Sprite*>(child));
    }
    return cells;
}

void BlockObj::setBlockCell(int column, int row, Sprite* cell) {
    for (BlockData& data : blockCells_) {
        if (data.sprite == cell) {
            data.posX = column;
            data.posY = row;
        }
    }
}

// Answers -1 both for a cell not in the car and for a sprite that is not one of this block's
// cells.
int BlockObj::getBlockPosX(Sprite* cell) const {
    for (const BlockData& data : blockCells_) {
        if (data.sprite == cell) return data.posX;
    }
    return -1;
}

int BlockObj::getBlockPosY(Sprite* cell) const {
    for (const BlockData& data : blockCells_) {
        if (data.sprite == cell) return data.posY;
    }
    return -1;
}

// Clears the places on both sides, the scene's grid and the block's own records. It stops at the
// first cell without a place, so a block from the pool changes nothing.
void BlockObj::setBlockCellBlank() {
    RoundContext* scene = round();
    for (BlockData& data : blockCells_) {
        if (data.posX < 0) break;
        if (scene) scene->setCellsBlank(data.posX, data.posY);
        data.posX = data.posY = -1;
    }
}

void BlockObj::changeBlockColor(const Color3B& color) {
    for (Sprite* cell : cellSprites()) cell->setColor(color);
}

void BlockObj::setBlockOpacity(int opacity) {
    for (Sprite* cell : cellSprites()) cell->setOpacity(static_cast<uint8_t>(opacity));
}

// Takes a point in the block's own space. A half-size block accepts any point, being small to hit;
// at full size only the cells count, so the empty corner of an L shape does not catch the touch.
bool BlockObj::isTouchBlock(const Vec2& point) const {
    if (getScale() == POOL_SCALE) return true;
    for (Sprite* cell : cellSprites()) {
        const Rect box(cell->getBoundingBox().origin, Size(CELL, CELL));
        if (box.containsPoint(point)) return true;
    }
    return false;
}

// One wobble lasts a second, and its sideways moves of 5, -5, -5 and 5 add up to zero, so the
// picture ends where it began. A wobble still running is left alone, which keeps calls from
// stacking.
void BlockObj::touchBlockAction() {
    Node* picture = getChildByTag(TAG_PICTURE);
    if (!picture) return;
    if (Action* running = picture->getActionByTag(WOBBLE_ACTION_TAG); running && !running->isDone()) return;
    auto* wobble = Sequence::create({
        Spawn::create({
            Sequence::create({ScaleTo::create(0.5f, 1.05f), ScaleTo::create(0.5f, 1.0f)}),
            Sequence::create({MoveBy::create(0.25f, {5, 0}), MoveBy::create(0.25f, {-5, 0}),
                              MoveBy::create(0.25f, {-5, 0}), MoveBy::create(0.25f, {5, 0})}),
            JumpBy::create(1.0f, {0, 0}, 10, 1),
        }),
        CallFunc::create([this] {
            // The wobble renews itself while a drag is on and time remains; otherwise it ends
            // here, with the picture at rest.
            RoundContext* scene = round();
            if (scene && scene->isMoveBlock() && !scene->isTimeup()) touchBlockAction();
        }),
    });
    wobble->setTag(WOBBLE_ACTION_TAG);
    picture->runAction(wobble);
}

// The light is a child of the picture, so it shares the wobble. A second call finds it by tag and
// adds nothing; one pulse takes 0.4 + 0.3 + 0.4 = 1.1 seconds.
void BlockObj::addLite() {
    Node* picture = getChildByTag(TAG_PICTURE);
    if (!picture || picture->getChildByTag(TAG_LITE)) return;
    Sprite* lite = Sprite::createWithSpriteFrameName(fileName_ + "_lgt.png");
    lite->setOpacity(0);
    lite->setFlippedX(flippedX_);
    lite->setPosition(picture->getContentSize().width / 2, picture->getContentSize().height / 2);
    picture->addChild(lite, TAG_LITE, TAG_LITE);
    lite->runAction(RepeatForever::create(
        Sequence::create({FadeTo::create(0.4f, 255), DelayTime::create(0.3f), FadeTo::create(0.4f, 0)})));
}

void BlockObj::removeLite() {
    if (Node* picture = getChildByTag(TAG_PICTURE)) picture->removeChildByTag(TAG_LITE);
}

// Undoes the start of a drag. A block that came from the car regains full size and registers its
// cells again, since the touch had freed them; one from the pool shrinks back to half size.
void BlockObj::moveBeforePoint() {
    RoundContext* scene = round();
    if (!scene) return;
    if (scene->isInCells(beforePoint_)) {
        setScale(1.0f);
        setPosition(beforePoint_);
        scene->setCellState(this);
    } else {
        setScale(POOL_SCALE);
        setPosition(beforePoint_);
    }
}

// Centres the block on the finger by half its unscaled size, so the scale must already be 1.
void BlockObj::followTouch(const Vec2& location) {
    setPosition(location - Vec2(getContentSize().width / 2, getContentSize().height / 2));
}

void BlockObj::showNotYetText() {
    FloatingText text{
        "まだ動かせないよ!!", 20, Color4B(255, 255, 255, 255), Color4B(0, 0, 0, 255), 1, 40, false};
    // Uses the scaled size because the block may be waiting at half size.
    const Vec2 centre = getPosition() + Vec2(getContentSize().width * getScaleX() / 2,
                                             getContentSize().height * getScaleY() / 2);
    text.showAt(getParent(), centre, RoundContext::TAG_NOT_YET);
}

// Returning true claims the touch for the drag. The refusals come before the block or the grid is
// changed, so a refused touch needs no undoing.
bool BlockObj::onTouchBegan(Touch* touch, Event*) {
    RoundContext* scene = round();
    if (!scene) return false;
    const Vec2 location = getParent()->convertToNodeSpace(touch->getLocation());
    if (getScale() != POOL_SCALE) {
        if (!getBoundingBox().containsPoint(location)) return false;
    } else {
        // A waiting block is easier to hit: its box grows threefold to the right and upwards from
        // its lower left corner, but the touch must also lie in the pool. A block of 2 by 1 cells,
        // shown as 1 by 0.5, answers within 3 by 1.5 cells.
        Node* pool = getParent()->getChildByTag(RoundContext::TAG_POOL);
        const Rect box = getBoundingBox();
        const Rect stretched(box.origin, Size(box.size.width * 3, box.size.height * 3));
        if (!pool || !pool->getBoundingBox().containsPoint(location) || !stretched.containsPoint(location)) {
            return false;
        }
    }
    if (!isMoveBlock_) {
        showNotYetText();
        return false;
    }
    // One drag at a time: the flag raised by another block refuses this one.
    if (scene->isMoveBlock() || scene->isFullVehicle()) return false;
    if (!isTouchBlock(convertToNodeSpace(touch->getLocation()))) {
        debugLog("透過部分");
        return false;
    }
    setBlockCellBlank();
    scene->removeCombo(this);
    scene->setIsMoveBlock(true);
    setLocalZOrder(RoundContext::TAG_BLOCK_DRAGGED);
    // Recorded before followTouch() moves the block; afterwards the starting place would be lost.
    beforePoint_ = getPosition();
    setScale(1.0f);
    followTouch(location);
    touchBlockAction();
    // A placed block gives back its cell points when lifted: three cells cost 3 * CELL_POINTS.
    if (getName() == NAME_PLACED)
        scene->decScore(Scoring::CELL_POINTS * static_cast<int>(blockCells_.size()), this);
    AudioManager::getInstance()->playSe("se/button65.mp3");
    return true;
}

void BlockObj::onTouchMoved(Touch* touch, Event*) {
    RoundContext* scene = round();
    followTouch(getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation());
    if (!scene) return;
    setBlockOpacity(200);
    // The collision test runs only when the block lies inside the car.
    const bool fits = scene->isInCells(this) && !scene->isCollisionBlock(this);
    changeBlockColor(fits ? Color3B::GREEN : Color3B::RED);
}

// The touch was taken away (time up, a trip to the background): back to where it was.
void BlockObj::putBack() {
    setBlockOpacity(0);
    setLocalZOrder(RoundContext::TAG_BLOCK);
    changeBlockColor(Color3B::GREEN);
    moveBeforePoint();
    if (RoundContext* scene = round()) scene->setIsMoveBlock(false);
}

void BlockObj::onTouchEnded(Touch*, Event*) {
    setBlockOpacity(0);
    setLocalZOrder(RoundContext::TAG_BLOCK);
    changeBlockColor(Color3B::GREEN);
    RoundContext* scene = round();
    if (!scene) return;
    if (scene->isInCells(this)) {
        dropInsideCar(scene);
    } else {
        dropOutsideCar(scene);
    }
}

// Letting a waiting block go over the pool turns it round instead of placing it. A block from the
// car is not turned there; unless it is over the trash box, it goes back.
void BlockObj::dropOutsideCar(RoundContext* scene) {
    if (scene->isBlockPool(this) && getName() == NAME_WAITING) {
        mirror();
        moveBeforePoint();
        scene->setIsMoveBlock(false);
    } else if (scene->isTrashBox(this)) {
        throwAway(scene);
    } else {
        debugLog("マス領域外");
        moveBeforePoint();
        scene->setIsMoveBlock(false);
    }
}

// An unmoved block also goes through moveBeforePoint(), because the touch freed its cells and they
// must be taken again.
void BlockObj::dropInsideCar(RoundContext* scene) {
    if (getPosition() == beforePoint_) {
        debugLog("移動してない");
        moveBeforePoint();
    } else if (scene->isCollisionBlock(this)) {
        debugLog("他のブロックと重なっている");
        moveBeforePoint();
    } else {
        scene->setCellPosition(this);
        // The next block is called up only when this one came from outside the car; a move within
        // the car leaves the pool alone.
        if (!scene->isInCells(beforePoint_)) scene->moveToNextBlock();
    }
    scene->setIsMoveBlock(false);
}

// Column x becomes width - 1 - x: in a block three wide, 0 and 2 swap and 1 stays. Rows do not
// change, and a second call restores the first shape.
void BlockObj::mirror() {
    flippedX_ = !flippedX_;
    setFlippedX(flippedX_);
    for (Node* child : getChildren()) child->setFlippedX(flippedX_);
    for (BlockData& data : blockCells_) {
        data.x = blockWidth_ - 1 - data.x;
        data.sprite->setPositionX(CELL * data.x);
    }
}

void BlockObj::throwAway(RoundContext* scene) {
    setLocalZOrder(RoundContext::TAG_BLOCK_THROWN);
    // Without listeners the block cannot be picked up again while it shrinks.
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    scene->changeTrashBox("pzl/delete_btn01.png");
    // Renamed before the pool refills: while it shrinks, the new one is the only waiting passenger.
    setName(NAME_THROWN);
    if (scene->isInCells(beforePoint_)) {
        scene->removeBlockInCells(this);
    } else {
        scene->moveToNextBlock();
    }
    scene->addRemoveBlocks(this);
    // Lowered before the animation, so another block can be dragged during the half second it
    // takes.
    scene->setIsMoveBlock(false);
    // The shift by half the size makes up for moving the anchor from the lower left corner to the
    // centre, so the block shrinks about its middle without jumping.
    setPosition(getPosition() + Vec2(getContentSize().width / 2, getContentSize().height / 2));
    setAnchorPoint({0.5f, 0.5f});
    // Removal comes last, after the trash box has its normal picture back, because it takes the
    // block off the scene.
    runAction(Sequence::create({
        Spawn::create({ScaleTo::create(0.5f, 0.0f), FadeOut::create(0.5f),
                       CallFunc::create([] { AudioManager::getInstance()->playSe("se/button12.mp3"); })}),
        CallFunc::create([scene] { scene->changeTrashBox("pzl/delete_btn00.png"); }),
        RemoveSelf::create(),
    }));
}
