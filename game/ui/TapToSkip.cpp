/*
 * Hangs a one-shot touch listener on a screen, its two callbacks sharing one heap flag that
 * outlives this call.
 */
#include "game/ui/TapToSkip.h"

#include <memory>

#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"

using namespace engine;

void TapToSkip::addTo(Node& screen, std::function<void()> skip) {
    auto* listener = EventListenerTouchOneByOne::create();
    auto skipped = std::make_shared<bool>(false);
    listener->onTouchBegan = [skipped](Touch*, Event*) { return !*skipped; };
    listener->onTouchEnded = [skipped, skip = std::move(skip)](Touch*, Event*) {
        // Two fingers can both begin before either lifts, so the flag is checked again here.
        if (*skipped) return;
        *skipped = true;
        skip();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, &screen);
}
