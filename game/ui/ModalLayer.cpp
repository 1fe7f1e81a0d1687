/*
 * A translucent black layer that claims the touches and scrolling reaching it, and can grow into
 * view.
 */
#include "game/ui/ModalLayer.h"

#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/actions/ScaleTo.h"

using namespace engine;

ModalLayer* ModalLayer::create() { return createRef<ModalLayer>(); }

bool ModalLayer::init() {
    if (!LayerColor::init(Color4B(0, 0, 0, 90))) return false;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claiming the touch is what makes swallowing take effect; a false here would let it through
    // to the listeners below.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    // Nothing beneath a window scrolls either.
    listener->onMouseScroll = [](Vec2, float) { return true; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void ModalLayer::growFromScreenCentre(float seconds) {
    const Vec2 centre = Director::getInstance()->getVisibleRect().getCentre();
    const Size size = getContentSize();
    // The anchor is the screen centre as a fraction of the layer's size: for a 640 x 960 layer at
    // (0, 0) and a centre of (320, 480) it is (0.5, 0.5).
    const Vec2 pivot = centre - getPosition();
    setAnchorPoint({pivot.x / size.width, pivot.y / size.height});
    setPosition(centre);
    setScale(0);
    runAction(ScaleTo::create(seconds, 1));
}
