/*
 * Points the bouncing arrow at the timer, whose position is converted into the header's
 * coordinates because it hangs under another node; without a timer nothing is shown.
 */
#include "game/tutorial/TutorialHeaderLayer.h"

#include "game/tutorial/BouncingArrow.h"

using namespace engine;

void TutorialHeaderLayer::showTimerArrow() {
    Node* timer = background() ? background()->getChildByName("Timer") : nullptr;
    if (!timer) return;
    const Size size = timer->getContentSize();
    const Vec2 at = convertToNodeSpace(timer->getParent()->convertToWorldSpace(timer->getPosition()));
    Sprite* arrow = BouncingArrow::create();
    arrow->setPosition(at.x + size.width / 2, at.y + size.height / 2);
    addChild(arrow, TAG_ARROW, TAG_ARROW);
}
