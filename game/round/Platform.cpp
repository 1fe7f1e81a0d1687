/*
 * Lays out the pool, the next slot and the trash box on the round's layer, puts passengers into
 * them, and tests which area a passenger is over. No pointers are kept: each method finds its
 * areas again by tag. createBlockPool() must run first, because createTrashBox(), showInNextSlot()
 * and placeInPool() use what they look up without a check, while the two tests and
 * changeTrashBox() accept a missing area.
 */
#include "game/round/Platform.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/nodes/Sprite.h"
#include "game/round/BlockObj.h"
#include "game/round/RoundTags.h"

using namespace engine;

namespace {
constexpr float POOL_W = 245, POOL_H = 210;
constexpr float SLOT_W = 147, SLOT_H = 126;
constexpr float SLOT_SCALE = 0.3f;

// An invisible sprite that only lends its position and bounding box.
Sprite* blankArea(float w, float h) {
    Sprite* area = Sprite::create();
    area->setTextureRect({0, 0, w, h});
    area->setOpacity(0);
    return area;
}

// Takes the position as the lower left corner and the size at full scale, as getContentSize()
// leaves setScale() out.
Vec2 centreOf(const BlockObj& block) {
    return block.getPosition() + Vec2(block.getContentSize().width / 2, block.getContentSize().height / 2);
}
}  // namespace

Platform::Platform(Node& layer, bool leftHanded) : layer_(layer), leftHanded_(leftHanded) {}

void Platform::createBlockPool() {
    const Rect visible = Director::getInstance()->getVisibleRect();
    Sprite* pool = blankArea(POOL_W, POOL_H);
    pool->setPosition(visible.getMidX(), visible.getMinY() + 120 + POOL_H / 2);
    layer_.addChild(pool, RoundTags::TAG_POOL, RoundTags::TAG_POOL);
    Sprite* slot = blankArea(SLOT_W, SLOT_H);
    // For the right hand the slot's centre lies 122.5 + 73.5 + 5 = 201 left of the pool's, for the
    // left hand 201 right of it. Both areas have their bottom 120 above the screen's.
    slot->setPosition(pool->getPositionX() - trashSide() * (POOL_W / 2 + SLOT_W / 2 + 5),
                      visible.getMinY() + 120 + SLOT_H / 2);
    layer_.addChild(slot, RoundTags::TAG_NEXT_SLOT, RoundTags::TAG_NEXT_SLOT);
    // Painted on the platform, on whichever side the slot stands.
    Sprite* painted = Sprite::create("pzl/next_slot.png");
    painted->setName("NextSlotPainting");
    painted->setAnchorPoint({0.5f, 1});
    painted->setPosition(slot->getPositionX(), slot->getPositionY() + SLOT_H / 2 + 2);
    layer_.addChild(painted, RoundTags::TAG_PLATFORM);
}

void Platform::createTrashBox() {
    Node* pool = layer_.getChildByTag(RoundTags::TAG_POOL);
    Sprite* trash = Sprite::create("pzl/delete_btn00.png");
    const Size size = trash->getContentSize();
    // The box reaches 30 into the pool's side and its top stands 50 above the pool's, so one
    // passenger's centre can be over both areas.
    trash->setPosition(pool->getPositionX() + trashSide() * (POOL_W / 2 + size.width / 2 - 30),
                       pool->getPositionY() + POOL_H / 2 - size.height / 2 + 50);
    layer_.addChild(trash, RoundTags::TAG_TRASH, RoundTags::TAG_TRASH);
}

void Platform::showInNextSlot(BlockObj& block) {
    Node* slot = layer_.getChildByTag(RoundTags::TAG_NEXT_SLOT);
    block.setName("NextBlock");
    block.setScale(SLOT_SCALE);
    // Centred by its scaled width, with its lower edge on the slot's bottom.
    block.setPosition(slot->getPositionX() - block.getContentSize().width * SLOT_SCALE / 2,
                      slot->getPositionY() - SLOT_H / 2);
}

void Platform::placeInPool(BlockObj& block) {
    Node* pool = layer_.getChildByTag(RoundTags::TAG_POOL);
    block.setName("MoveBlock");
    // The passenger also receives the pool's box, in the layer's coordinates.
    block.placeInPool({pool->getPositionX() - block.getContentSize().width * BlockObj::POOL_SCALE / 2,
                       pool->getPositionY() - POOL_H / 2},
                      pool->getBoundingBox());
}

bool Platform::isBlockPool(const BlockObj& block) const {
    Node* pool = layer_.getChildByTag(RoundTags::TAG_POOL);
    return pool && pool->getBoundingBox().containsPoint(centreOf(block));
}

bool Platform::isTrashBox(const BlockObj& block) const {
    Node* trash = layer_.getChildByTag(RoundTags::TAG_TRASH);
    if (!trash || !trash->getBoundingBox().containsPoint(centreOf(block))) return false;
    debugLog("ゴミ箱");
    return true;
}

void Platform::changeTrashBox(const std::string& file) {
    if (auto* trash = layer_.getChildByTag<Sprite>(RoundTags::TAG_TRASH)) trash->setTexture(file);
}
