/*
 * Walks up the node tree and measures world boxes to decide whether a touch can reach a node.
 */
#include "engine/nodes/HitTest.h"

#include "engine/nodes/ScrollView.h"

namespace engine {

bool isShownInTree(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// Starts at the parent, so a scroll view is not tested against its own view.
bool isInsideEnclosingViews(const Node* node, Vec2 worldPoint) {
    for (const Node* p = node ? node->getParent() : nullptr; p; p = p->getParent()) {
        auto* view = dynamic_cast<const ScrollView*>(p);
        if (view && !view->isPointInView(worldPoint)) return false;
    }
    return true;
}

Rect touchAreaOf(const Node& node) {
    const Size size = node.getContentSize();
    if (size.width <= 0 || size.height <= 0) return {};
    const Rect box = node.getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
    // A 20 x 100 box centred at (50, 50) becomes 64 x 100, with x from 18 to 82.
    const float width = std::max(box.size.width, MIN_TOUCH_SIZE);
    const float height = std::max(box.size.height, MIN_TOUCH_SIZE);
    return {box.getMidX() - width / 2, box.getMidY() - height / 2, width, height};
}

bool isInTouchArea(const Node& node, Vec2 worldPoint) {
    const Rect area = touchAreaOf(node);
    // A node of no size has width 0 here and takes no touch.
    return area.size.width > 0 && area.containsPoint(worldPoint);
}

}  // namespace engine
