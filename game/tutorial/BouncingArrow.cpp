/*
 * Loads the arrow, stands its bottom centre on the given position and repeats a half-second hop of
 * height 10 endlessly.
 */
#include "game/tutorial/BouncingArrow.h"

#include "engine/core/actions/JumpBy.h"
#include "engine/core/actions/RepeatForever.h"

using namespace engine;

Sprite* BouncingArrow::create() {
    Sprite* arrow = Sprite::create("tutorial/arrow.png");
    arrow->setName(NAME);
    arrow->setAnchorPoint({0.5f, 0});
    arrow->runAction(RepeatForever::create(JumpBy::create(0.5f, {0, 0}, 10, 1)));
    return arrow;
}
