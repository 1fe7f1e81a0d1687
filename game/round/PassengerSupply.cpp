/*
 * Supplies the round's passengers: it draws a kind, builds its sprite and moves it from the next
 * slot to the pool. createBlockPool must run first, since the trash box and the passengers are
 * placed from the areas it adds to the layer. createInitBlock then fills pool and slot, and
 * moveToNextBlock moves the slot's passenger up and draws a new one. Both passengers carry the
 * same tag, so their names, NextBlock and MoveBlock, tell them apart.
 */
#include "game/round/PassengerSupply.h"


#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/nodes/Sprite.h"
#include "game/play/RoundRandom.h"
#include "game/round/BlockObj.h"
#include "game/round/RoundContext.h"
#include "game/session/StageManager.h"

using namespace engine;

namespace {
constexpr float POOL_W = 245, POOL_H = 210;
constexpr float SLOT_W = 147, SLOT_H = 126;
constexpr float POOL_SCALE = 0.5f, SLOT_SCALE = 0.3f;

// A full rectangle of 7 by 6, so 42 cells; blockXs and blockYs are filled in step, one pair for
// each cell.
PassengerKind rarePassenger() {
    PassengerKind rare{PassengerSupply::RARE_NUMBER, 7, 6, {}, {}, "p00_w7_h6.png"};
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 7; ++x) {
            rare.blockXs.push_back(x);
            rare.blockYs.push_back(y);
        }
    }
    return rare;
}

// An invisible sprite that still has a size, so its bounding box can serve as a drop area and its
// position as an anchor for layout.
Sprite* blankArea(float w, float h) {
    Sprite* area = Sprite::create();
    area->setTextureRect({0, 0, w, h});
    area->setOpacity(0);
    return area;
}
}  // namespace

PassengerSupply::PassengerSupply(Node& layer, RoundContext& round, const StageManager& settings,
                                 std::vector<PassengerKind>& kinds, RoundRandom& random)
    : layer_(layer), round_(round), settings_(settings), kinds_(kinds), random_(random) {}

void PassengerSupply::createBlockPool() {
    const Rect visible = Director::getInstance()->getVisibleRect();
    Sprite* pool = blankArea(POOL_W, POOL_H);
    pool->setPosition(visible.getMidX(), visible.getMinY() + 120 + POOL_H / 2);
    layer_.addChild(pool, RoundContext::TAG_POOL, RoundContext::TAG_POOL);
    Sprite* slot = blankArea(SLOT_W, SLOT_H);
    // Leaves a gap of 5 between slot and pool; both stand with their lower edge 120 above the
    // bottom of the screen.
    slot->setPosition(pool->getPositionX() - POOL_W / 2 - SLOT_W / 2 - 5,
                      visible.getMinY() + 120 + SLOT_H / 2);
    layer_.addChild(slot, RoundContext::TAG_NEXT_SLOT, RoundContext::TAG_NEXT_SLOT);
}

void PassengerSupply::createTrashBox() {
    Node* pool = layer_.getChildByTag(RoundContext::TAG_POOL);
    Sprite* trash = Sprite::create("pzl/delete_btn00.png");
    const Size size = trash->getContentSize();
    // The box reaches 30 into the pool's right side and its top stands 50 above the pool's, so a
    // point can lie in both areas.
    trash->setPosition(pool->getPositionX() + POOL_W / 2 + size.width / 2 - 30,
                       pool->getPositionY() + POOL_H / 2 - size.height / 2 + 50);
    layer_.addChild(trash, RoundContext::TAG_TRASH, RoundContext::TAG_TRASH);
}

// Every usable kind has the same chance; with the rare item a 3 % roll may replace it. A
// scripted round serves its own passengers first.
PassengerKind PassengerSupply::draw(bool logRareRoll) {
    // Shuffles the caller's own list in place, and does so before the script is asked, so scripted
    // draws use up random numbers as well. The list must not be empty when no scripted passenger
    // comes, as front() is taken below.
    random_.shuffle(kinds_);
    if (std::optional<PassengerKind> scripted = round_.scriptedPassenger()) return *scripted;
    PassengerKind kind = kinds_.front();
    if (round_.drawsRare() && settings_.getIsRareBlock()) {
        // Rolled even when the limit is already reached; the count is checked afterwards. With a
        // limit of 2, counts 0 and 1 would still let a rare one through.
        const int roll = random_.percent();
        if (logRareRoll) debugLog("rare block par : %d", roll);
        if (roll <= 3 && rareNum_ <= RARE_LIMIT - 1) {
            kind = rarePassenger();
            ++rareNum_;
        }
    }
    return kind;
}

BlockObj* PassengerSupply::build(const PassengerKind& kind) {
    BlockObj* block = round_.createPassenger(kind.width, kind.height);
    block->setAnchorPoint({0, 0});
    block->setBlockNumber(kind.number);
    block->setBlockSize(kind.width, kind.height);
    // The i-th entries of the two lists make one cell, so blockYs must be at least as long as
    // blockXs.
    for (size_t i = 0; i < kind.blockXs.size(); ++i) block->addBlock(kind.blockXs[i], kind.blockYs[i]);
    block->addImage(kind.imageFilename);
    block->addEventListener();
    return block;
}

void PassengerSupply::createNextBlock() {
    BlockObj* block = build(draw(true));
    Node* slot = layer_.getChildByTag(RoundContext::TAG_NEXT_SLOT);
    block->setName("NextBlock");
    block->setScale(SLOT_SCALE);
    // The anchor is the lower-left corner, so half the scaled width centres it: a picture 200 wide
    // shows as 60 and starts 30 left of the slot's middle. It stands on the slot's lower edge.
    block->setPosition(slot->getPositionX() - block->getContentSize().width * SLOT_SCALE / 2,
                       slot->getPositionY() - SLOT_H / 2);
    layer_.addChild(block, RoundContext::TAG_BLOCK, RoundContext::TAG_BLOCK);
    block->setIsMoveBlock(false);
}

void PassengerSupply::placeInPool(BlockObj* block) {
    Node* pool = layer_.getChildByTag(RoundContext::TAG_POOL);
    block->setScale(POOL_SCALE);
    // The new name also frees NextBlock for the passenger drawn after this one.
    block->setName("MoveBlock");
    block->setPosition(pool->getPositionX() - block->getContentSize().width * POOL_SCALE / 2,
                       pool->getPositionY() - POOL_H / 2);
}

void PassengerSupply::createInitBlock() {
    BlockObj* block = build(draw(false));
    placeInPool(block);
    layer_.addChild(block, RoundContext::TAG_BLOCK, RoundContext::TAG_BLOCK);
    block->setIsMoveBlock(true);
    createNextBlock();
}

// The waiting passenger must be renamed before the new one is added, or the lookup by name could
// find either. With an empty slot it just draws a new next passenger and leaves the pool as it is.
void PassengerSupply::moveToNextBlock() {
    auto* next = layer_.getChildByName<BlockObj>("NextBlock");
    if (next) {
        next->setIsMoveBlock(true);
        placeInPool(next);
    }
    createNextBlock();
}

// Tests the middle of the passenger, not its whole picture. The size is taken unscaled, so the
// point is the middle for a passenger at scale 1 with its anchor at the lower left. Passenger and
// pool must share the layer's space.
bool PassengerSupply::isBlockPool(BlockObj* block) const {
    Node* pool = layer_.getChildByTag(RoundContext::TAG_POOL);
    const Vec2 centre =
        block->getPosition() + Vec2(block->getContentSize().width / 2, block->getContentSize().height / 2);
    return pool && pool->getBoundingBox().containsPoint(centre);
}

// Uses the same middle point as isBlockPool, and answers false while there is no trash box.
bool PassengerSupply::isTrashBox(BlockObj* block) const {
    Node* trash = layer_.getChildByTag(RoundContext::TAG_TRASH);
    if (!trash) return false;
    const Vec2 centre =
        block->getPosition() + Vec2(block->getContentSize().width / 2, block->getContentSize().height / 2);
    if (!trash->getBoundingBox().containsPoint(centre)) return false;
    debugLog("ゴミ箱");
    return true;
}

// Does nothing before createTrashBox has run.
void PassengerSupply::changeTrashBox(const std::string& file) {
    if (auto* trash = layer_.getChildByTag<Sprite>(RoundContext::TAG_TRASH)) trash->setTexture(file);
}

// Just appends to the list: the sprite stays on its layer, and a passenger added twice counts
// twice.
void PassengerSupply::addRemoveBlocks(BlockObj* block) {
    removeBlocks_.push_back(block);
    debugLog("捨てた数:%d", static_cast<int>(removeBlocks_.size()));
}
