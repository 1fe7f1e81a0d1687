/*
 * Moves the two door sprites that showDoor adds to the round; the other methods look them up by
 * tag, so showDoor has to run first. No open or closed state is kept: each move is an offset from
 * where a door stands, and only the closing for the result measures positions. The right door
 * carries the sound and the callback for the pair, so each comes once.
 */
#include "game/round/CarDoors.h"

#include "engine/core/Log.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "game/play/CarChange.h"
#include "game/progress/AudioManager.h"
#include "game/round/RoundTags.h"

using namespace engine;

namespace {
const char* const DOOR_SE = "se/train-door1.mp3";
constexpr float DOOR_SECONDS = CarChange::DOOR_SECONDS;

void playDoorSound() { AudioManager::getInstance()->playSe(DOOR_SE); }
}  // namespace

CarDoors::CarDoors(Node& round, float travel) : round_(round), travel_(travel) {}

void CarDoors::showDoor(const std::string& leftPicture, const std::string& rightPicture, const Vec2& at) {
    Sprite* left = Sprite::create(leftPicture);
    // The left door hangs by its upper right corner and the right one by its upper left, so one
    // point places both with no gap.
    left->setAnchorPoint({1, 1});
    left->setPosition(at);
    round_.addChild(left, RoundTags::TAG_DOOR_LEFT, RoundTags::TAG_DOOR_LEFT);
    Sprite* right = Sprite::create(rightPicture);
    right->setAnchorPoint({0, 1});
    right->setPosition(at);
    round_.addChild(right, RoundTags::TAG_DOOR_RIGHT, RoundTags::TAG_DOOR_RIGHT);
}

void CarDoors::openForStart(std::function<void()> opened) {
    // Both doors wait the same 1.6 seconds, so they part together; opened follows once the right
    // door has travelled for DOOR_SECONDS.
    round_.requireChild(RoundTags::TAG_DOOR_LEFT)
        ->runAction(Sequence::create({DelayTime::create(1.6f), MoveBy::create(DOOR_SECONDS, {-travel_, 0})}));
    round_.requireChild(RoundTags::TAG_DOOR_RIGHT)
        ->runAction(Sequence::create({
            DelayTime::create(1.6f),
            CallFunc::create(playDoorSound),
            MoveBy::create(DOOR_SECONDS, {travel_, 0}),
            CallFunc::create(std::move(opened)),
        }));
}

void CarDoors::move(Node& door, float dx, bool withSound) {
    if (withSound) playDoorSound();
    Action* action = MoveBy::create(DOOR_SECONDS, {dx, 0});
    action->setTag(ACTION_TAG);
    door.runAction(action);
}

void CarDoors::closeDoorNextTrain() {
    debugLog("NextTrain CloseDoor");
    // The exact opposite of openDoor. As the offsets are relative, the doors must stand fully open
    // at the start to end up meeting.
    move(*round_.requireChild(RoundTags::TAG_DOOR_LEFT), travel_, false);
    move(*round_.requireChild(RoundTags::TAG_DOOR_RIGHT), -travel_, true);
}

void CarDoors::openDoor() {
    move(*round_.requireChild(RoundTags::TAG_DOOR_LEFT), -travel_, false);
    move(*round_.requireChild(RoundTags::TAG_DOOR_RIGHT), travel_, true);
}

// Doors still on their way stop where they are and close from there, at their usual speed.
void CarDoors::closeDoorForResult(float centreX, std::function<void()> closed) {
    Node* left = round_.requireChild(RoundTags::TAG_DOOR_LEFT);
    Node* right = round_.requireChild(RoundTags::TAG_DOOR_RIGHT);
    const auto moving = [](Node* door) {
        Action* action = door->getActionByTag(ACTION_TAG);
        return action && !action->isDone();
    };
    // Stopped before the distances are measured, or the rest of the old move would be added to the
    // new one.
    if (moving(left) || moving(right)) {
        left->stopAllActions();
        right->stopAllActions();
    }
    const float dl = centreX - left->getPositionX();
    const float dr = right->getPositionX() - centreX;
    debugLog("TimeUp CloseDoor");
    AudioManager::getInstance()->playSe("se/police-whistle2.mp3");
    // Time shrinks with distance to keep the usual speed: a door at travel_ / 2 from the centre
    // takes half of DOOR_SECONDS. travel_ must not be 0.
    left->runAction(
        Sequence::create({DelayTime::create(1.0f), MoveBy::create(dl / travel_ * DOOR_SECONDS, {dl, 0})}));
    right->runAction(Sequence::create({
        DelayTime::create(1.0f),
        CallFunc::create(playDoorSound),
        MoveBy::create(dr / travel_ * DOOR_SECONDS, {-dr, 0}),
        DelayTime::create(0.2f),
        CallFunc::create(std::move(closed)),
    }));
}
