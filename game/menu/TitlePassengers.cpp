/*
 * Adds the title's passengers to two parent nodes and later sets some of them moving. show gives
 * the moving ones names, and move finds them by those names under the same parents, so it must be
 * called after show. Each motion is one finite cycle that ends where it can begin again, wrapped
 * in an endless repeat.
 */
#include "game/menu/TitlePassengers.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeIn.h"
#include "engine/core/actions/FlipX.h"
#include "engine/core/actions/JumpBy.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/Repeat.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/RotateBy.h"
#include "engine/core/actions/RotateTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

namespace {
Node* addPassenger(Node& parent, int picture, Vec2 at, const std::string& name = "") {
    Sprite* passenger = Sprite::create("title/t_chara" + std::to_string(picture) + ".png");
    passenger->setPosition(at);
    passenger->setName(name);
    // Starts invisible so that the fade has something to do. The node is returned so that another
    // passenger can be attached to it.
    passenger->setOpacity(0);
    parent.addChild(passenger);
    passenger->runAction(FadeIn::create(TitlePassengers::FADE_SECONDS));
    return passenger;
}

void forever(Node* node, Action* motion) {
    // A name not found arrives here as null and is skipped.
    if (node) node->runAction(RepeatForever::create(motion));
}

// Along the platform and back in 16 s, swaying all the way, facing where it goes.
void walk(Node* pelican) {
    if (!pelican) return;
    Node* stand = pelican->getParent();
    const Rect visible = Director::getInstance()->getVisibleRect();
    const float left = visible.getMinX();
    const float right = visible.getMaxX();
    const float half = pelican->getContentSize().width / 2;
    const float y = pelican->getPositionY();
    // The screen's edges are converted into the stand's coordinates, since MoveTo works in the
    // parent's space. Half the width is held back at each end to keep the picture on the screen.
    const Vec2 far(stand->convertToNodeSpace({right - half, 0}).x, y);
    const Vec2 near(stand->convertToNodeSpace({left + half, 0}).x, y);
    // One sway takes 0.5 + 0.5 = 1 s, so 16 of them last as long as the two 8 s walks. If the
    // lengths differed, the shorter part would stop and wait for the other in each cycle.
    Action* sway =
        Repeat::create(Sequence::create(RotateTo::create(0.5f, -5), RotateTo::create(0.5f, 5)), 16);
    Action* route = Sequence::create(FlipX::create(true), MoveTo::create(8, far), FlipX::create(false),
                                     MoveTo::create(8, near));
    forever(pelican, Spawn::create(sway, route));
}
}  // namespace

void TitlePassengers::show(Node& car, Node& stand) {
    Node* nine = addPassenger(car, 9, {304, 465});
    // Attached to the passenger before it, so this position is measured within that picture, not
    // the car.
    addPassenger(*nine, 8, {171, 62});
    addPassenger(car, 10, {612, 110}, "JS");
    addPassenger(stand, 3, {120, 314});
    addPassenger(stand, 4, {340, 311});
    addPassenger(stand, 5, {487, 290}, "ShakaShakaPeople");
    addPassenger(stand, 1, {625, 275});
    addPassenger(stand, 7, {390, 234});
    addPassenger(stand, 2, {197, 183}, "Pelkan");
    addPassenger(stand, 0, {597, 171}, "Children");
}

void TitlePassengers::move(Node& car, Node& stand) {
    // Two swings of -5 and +5 cancel out, so the angle does not drift; a cycle is 0.8 s of shaking
    // and 1 s of rest.
    forever(stand.getChildByName("ShakaShakaPeople"),
            Sequence::create(RotateBy::create(0.2f, -5), RotateBy::create(0.2f, 5),
                             RotateBy::create(0.2f, -5), RotateBy::create(0.2f, 5), DelayTime::create(1)));
    walk(stand.getChildByName("Pelkan"));
    forever(car.getChildByName("JS"),
            Sequence::create(DelayTime::create(2), JumpBy::create(0.5f, {0, 0}, 10, 2)));
    // The steps +5, -5, -5, +5 add up to 0, so the group ends where it began. Run twice, they take
    // 0.4 s before the 1 s pause.
    Action* jostle = Sequence::create(MoveBy::create(0.05f, {5, 0}), MoveBy::create(0.05f, {-5, 0}),
                                      MoveBy::create(0.05f, {-5, 0}), MoveBy::create(0.05f, {5, 0}));
    forever(stand.getChildByName("Children"),
            Sequence::create(Repeat::create(jostle, 2), DelayTime::create(1)));
}
