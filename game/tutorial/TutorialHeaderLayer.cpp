#include "game/tutorial/TutorialHeaderLayer.h"

#include "game/tutorial/BouncingArrow.h"

using namespace engine;

// Over the timer's third quarter, pointing down: the station's name stands over the half before
// it, the seconds over the last quarter, the counters under it all.
void TutorialHeaderLayer::showTimerArrow() {
    const Node* timer = background() ? background()->getChildByName("Timer") : nullptr;
    if (!timer) return;
    const Rect box = BouncingArrow::boxIn(*this, *timer);
    const Rect farEnd(box.getMaxX() - box.size.width / 2, box.getMinY(), box.size.width / 4, box.size.height);
    BouncingArrow::beside(*this, farEnd, BouncingArrow::Side::ABOVE, BouncingArrow::Way::DOWN, 0.6f, TAG_ARROW,
                          TAG_ARROW);
}
