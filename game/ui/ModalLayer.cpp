#include "game/ui/ModalLayer.h"

#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"

using namespace engine;

ModalLayer* ModalLayer::create() { return createRef<ModalLayer>(); }

bool ModalLayer::init() {
    if (!LayerColor::init(Color4B(0, 0, 0, 90))) return false;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}
