/*
 * Builds the tutorial's arrow and places it beside a target. Both forms of beside end in the one
 * that takes a box: the node form first has boxIn carry the target's box into the parent's space.
 * The arrow is added to that parent, so it moves and goes away with it.
 */
#include "game/tutorial/BouncingArrow.h"

#include <algorithm>

#include "engine/core/actions/JumpBy.h"
#include "engine/core/actions/RepeatForever.h"

using namespace engine;

Sprite* BouncingArrow::create() {
    Sprite* arrow = Sprite::create("tutorial/arrow.png");
    arrow->setName(NAME);
    arrow->setAnchorPoint({0.5f, 0});
    arrow->runAction(RepeatForever::create(JumpBy::create(0.5f, {0, 0}, HOP, 1)));
    return arrow;
}

Rect BouncingArrow::boxIn(const Node& parent, const Node& target) {
    const Rect box = target.getBoundingBox();
    const Node* from = target.getParent();
    const auto toParent = [&](Vec2 p) {
        return from ? parent.convertToNodeSpace(from->convertToWorldSpace(p)) : p;
    };
    const Vec2 a = toParent({box.getMinX(), box.getMinY()});
    const Vec2 b = toParent({box.getMaxX(), box.getMaxY()});
    // Two opposite corners are mapped, and min and abs keep the size positive if the mapping swaps
    // them.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The hop goes up: from above the arrow rises away from its target, from below it rises
// towards it, so it stands a hop further off.
Sprite* BouncingArrow::beside(Node& parent, const Node& target, Side side, Way way, int z, int tag) {
    return beside(parent, boxIn(parent, target), side, way, 1, z, tag);
}

Sprite* BouncingArrow::beside(Node& parent, const Rect& box, Side side, Way way, float scale, int z, int tag) {
    Sprite* arrow = create();
    arrow->setAnchorPoint({0.5f, 0.5f});
    arrow->setScale(scale);
    arrow->setRotation(way == Way::UP ? 180 : way == Way::RIGHT ? -90 : 0);
    // The height lies along the pointing direction, so after the quarter turn it measures the
    // sideways distance too.
    const float h = arrow->getContentSize().height * scale;
    if (side == Side::LEFT) {
        arrow->setPosition(box.getMinX() - GAP - h / 2, box.getMidY());
    } else {
        // Below a box whose bottom is at 100, an arrow 40 high is centred at 64: its tip rests at
        // 84 and hops to 94, GAP short of the box.
        const float y = side == Side::ABOVE ? box.getMaxY() + GAP + h / 2 : box.getMinY() - GAP - HOP - h / 2;
        arrow->setPosition(box.getMidX(), y);
    }
    parent.addChild(arrow, z, tag);
    return arrow;
}
