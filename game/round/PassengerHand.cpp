#include "game/round/PassengerHand.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/progress/AudioManager.h"
#include "game/progress/PlaySettings.h"
#include "game/round/BlockObj.h"
#include "game/round/CarGrid.h"
#include "game/round/FloatingText.h"
#include "game/round/GameScene.h"
#include "game/round/LandingPreview.h"
#include "game/round/Platform.h"

using namespace engine;

PassengerHand::PassengerHand(GameScene& scene, const CarGrid& grid, LandingPreview& preview,
                             const Platform& platform)
    : scene_(scene), grid_(grid), preview_(preview), platform_(platform) {}

const Round& PassengerHand::round() const { return static_cast<const GameScene&>(scene_).play(); }

bool PassengerHand::take(const RoundMove& move) {
    if (round().refusalOf(move) != Refusal::None) return false;
    if (move.kind == RoundMove::Kind::Drop) AudioManager::getInstance()->playSe("se/button47.mp3");
    scene_.apply(move);
    return true;
}

bool PassengerHand::onPickedUp(BlockObj& block, const Vec2& location, Touch::Kind kind) {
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
    block.lift(location, raiseFor(kind));
    if (refusal == Refusal::None) scene_.apply(lift);
    return true;
}

float PassengerHand::raiseFor(Touch::Kind kind) const {
    return kind == Touch::Kind::Finger && PlaySettings::liftsForFinger() ? FINGER_LIFT : 0;
}

void PassengerHand::onDragged(BlockObj& block, const Vec2& location) {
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
    block.settle();
    preview_.hide();
    const int id = block.id();
    if (round().held() != id) {
        if (round().isCarAway()) refuseWhileCarAway(block);
        return;
    }
    bool taken = false;
    const char* why = nullptr;
    if (const std::optional<RoundMove> drop = dropMove(block, &why)) {
        taken = take(*drop);
    } else if (grid_.contains(block)) {
        debugLog("%s", why);
    } else if (platform_.isBlockPool(block) && id == round().waiting()) {
        taken = take({RoundMove::Kind::Mirror, id});
    } else if (platform_.isTrashBox(block)) {
        taken = take({RoundMove::Kind::Throw, id});
    } else {
        debugLog("マス領域外");
    }
    if (!taken) take({RoundMove::Kind::PutBack, id});
}

// A passenger let go while the car is away shakes back to where it was, saying why.
void PassengerHand::refuseWhileCarAway(BlockObj& block) {
    block.moveBeforePoint(false);
    block.shakeNo();
    FloatingText text{GameScene::WAIT_FOR_CAR, 24, Color4B(255, 255, 255, 255), Color4B(0, 0, 0, 255), 3, 40, false};
    scene_.removeChildByTag(RoundTags::TAG_NOT_YET);
    text.showAt(&scene_,
                block.getPosition() + Vec2(block.getContentSize().width * block.getScaleX() / 2,
                                           block.getContentSize().height * block.getScaleY() + 20),
                RoundTags::TAG_NOT_YET);
    AudioManager::getInstance()->playSe("se/button12.mp3");
}

void PassengerHand::onCancelled(BlockObj& block) {
    preview_.hide();
    if (round().held() == block.id()) {
        scene_.apply({RoundMove::Kind::PutBack, block.id()});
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
