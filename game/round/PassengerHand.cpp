#include "game/round/PassengerHand.h"

#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Log.h"
#include "game/play/Round.h"
#include "game/progress/AudioManager.h"
#include "game/progress/PlaySettings.h"
#include "game/round/BlockObj.h"
#include "game/round/CarGrid.h"
#include "game/round/FloatingText.h"
#include "game/round/HandTable.h"
#include "game/round/LandingPreview.h"
#include "game/round/Platform.h"
#include "game/round/RoundTags.h"

using namespace engine;

PassengerHand::PassengerHand(Node& round, HandTable& table, const CarGrid& grid, LandingPreview& preview,
                             const Platform& platform, bool tapOnly)
    : scene_(round), table_(table), grid_(grid), preview_(preview), platform_(platform), tapOnly_(tapOnly) {
    if (tapOnly_) listenForTaps();
}

// Taps no passenger took reach the round's own layer, below everything on it.
void PassengerHand::listenForTaps() {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        if (round().held() < 0) return false;
        tapWhileHolding(scene_.convertToNodeSpace(touch->getLocation()));
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, &scene_);
}

// A first tap on a cell shows the passenger over it, a second one there lets it go; a tap
// elsewhere lets it go there: the pool turns it (and it stays held), the police box throws it.
void PassengerHand::tapWhileHolding(const Vec2& point) {
    BlockObj* held = table_.spriteOf(round().held());
    if (!held) return;
    const std::optional<CellIndex> cell = grid_.cellAt(point);
    if (cell && cell != aimed_) {
        aimed_ = cell;
        held->carry(point, 0);
        showPreview(*held);
        return;
    }
    aimed_.reset();
    if (!cell) held->carry(point, 0);
    if (letGo(*held) != RoundMove::Kind::Mirror) return;
    held->hold();
    take({RoundMove::Kind::Lift, held->id()});
}

const Round& PassengerHand::round() const { return table_.play(); }

bool PassengerHand::take(const RoundMove& move) {
    if (round().refusalOf(move) != Refusal::None) return false;
    if (move.kind == RoundMove::Kind::Drop) AudioManager::getInstance()->playSe("se/button47.mp3");
    table_.apply(move);
    return true;
}

bool PassengerHand::onPickedUp(BlockObj& block, const Vec2& location, Touch::Kind kind) {
    if (tapOnly_ && round().held() >= 0) {
        tapWhileHolding(location);
        return true;
    }
    const int id = block.id();
    if (id == round().next()) {
        block.showNotYetText();
        return false;
    }
    if (round().isLocked() && !round().isCarAway()) return false;
    if (!block.isTouchBlock(block.convertToNodeSpace(scene_.convertToWorldSpace(location)))) {
        debugLog("透過部分");
        return false;
    }
    const RoundMove lift{RoundMove::Kind::Lift, id};
    const Refusal refusal = round().refusalOf(lift);
    // While the car changes the waiting passenger still follows the finger, to be told why it
    // cannot board when it is let go.
    if (refusal != Refusal::None && (refusal != Refusal::CarAway || id != round().waiting())) return false;
    if (!tapOnly_) {
        block.lift(location, raiseFor(kind));
    } else if (refusal == Refusal::None) {
        block.hold();
    } else {
        sayCarAway(block);
    }
    if (refusal == Refusal::None) table_.apply(lift);
    return true;
}

float PassengerHand::raiseFor(Touch::Kind kind) const {
    return kind == Touch::Kind::Finger && PlaySettings::liftsForFinger() ? FINGER_LIFT : 0;
}

void PassengerHand::onDragged(BlockObj& block, const Vec2& location) {
    if (tapOnly_) return;
    block.followTouch(location);
    if (round().held() == block.id()) {
        showPreview(block);
    } else if (round().isCarAway()) {
        preview_.hide();
    }
}

std::optional<RoundMove> PassengerHand::dropMove(const BlockObj& block, const char** why) const {
    const auto fail = [why](const char* reason) {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (!grid_.contains(block)) return fail("マス領域外");
    if (block.getPosition() == block.getBeforePoint()) return fail("移動してない");
    if (grid_.collides(block, round().car())) return fail("他のブロックと重なっている");
    const std::optional<CellIndex> cell = grid_.snapCell(block);
    if (!cell) return fail("マス領域外");
    return RoundMove{RoundMove::Kind::Drop, block.id(), cell->column, cell->row};
}

// The cells the drop would take, by the drop's own rule; crossed out when it would not land.
void PassengerHand::showPreview(const BlockObj& block) {
    const std::optional<CellIndex> cell = grid_.snapCell(block);
    if (!cell) {
        preview_.showGridOnly(grid_);
        return;
    }
    std::vector<CellIndex> cells;
    for (const CarModel::Cell& c : round().passenger(block.id()).shape())
        cells.push_back({cell->column + c.x, cell->row + c.y});
    const std::optional<RoundMove> move = dropMove(block);
    preview_.show(grid_, cells, move && round().refusalOf(*move) == Refusal::None);
}

// A drop in the car snaps to the nearest cell; over the pool the waiting passenger turns
// round, over the police box it is thrown; anything else puts it back.
void PassengerHand::onDropped(BlockObj& block) {
    if (tapOnly_) return;
    if (round().held() == block.id()) {
        letGo(block);
        return;
    }
    block.settle();
    preview_.hide();
    if (round().isCarAway()) refuseWhileCarAway(block);
}

std::optional<RoundMove::Kind> PassengerHand::letGo(BlockObj& block) {
    block.settle();
    preview_.hide();
    const int id = block.id();
    const auto tryMove = [this](RoundMove move) { return take(move) ? std::optional(move.kind) : std::nullopt; };
    std::optional<RoundMove::Kind> taken;
    const char* why = nullptr;
    if (const std::optional<RoundMove> drop = dropMove(block, &why)) {
        taken = tryMove(*drop);
    } else if (grid_.contains(block)) {
        debugLog("%s", why);
    } else if (platform_.isBlockPool(block) && id == round().waiting()) {
        taken = tryMove({RoundMove::Kind::Mirror, id});
    } else if (platform_.isTrashBox(block)) {
        taken = tryMove({RoundMove::Kind::Throw, id});
    } else {
        debugLog("マス領域外");
    }
    return taken ? taken : tryMove({RoundMove::Kind::PutBack, id});
}

// A passenger let go while the car is away shakes back to where it was, saying why.
void PassengerHand::refuseWhileCarAway(BlockObj& block) {
    block.moveBeforePoint(false);
    sayCarAway(block);
}

void PassengerHand::sayCarAway(BlockObj& block) {
    block.shakeNo();
    FloatingText text{WAIT_FOR_CAR, 24, Color4B(255, 255, 255, 255), Color4B(0, 0, 0, 255), 3, 40, false};
    scene_.removeChildByTag(RoundTags::TAG_NOT_YET);
    text.showAt(&scene_,
                block.getPosition() + Vec2(block.getContentSize().width * block.getScaleX() / 2,
                                           block.getContentSize().height * block.getScaleY() + 20),
                RoundTags::TAG_NOT_YET);
    AudioManager::getInstance()->playSe("se/button12.mp3");
}

void PassengerHand::onCancelled(BlockObj& block) {
    if (tapOnly_) return;
    preview_.hide();
    if (round().held() == block.id()) {
        table_.apply({RoundMove::Kind::PutBack, block.id()});
    } else if (round().isCarAway()) {
        block.settle();
        block.moveBeforePoint(false);
    }
}

// A picture keeps wobbling while its passenger is held or the car is being sent.
void PassengerHand::onWobbled(BlockObj& block) {
    const bool sending = round().isCarAway() && !round().isCarFull();
    if (!round().isTimeUp() && (round().held() >= 0 || sending)) block.touchBlockAction();
}
