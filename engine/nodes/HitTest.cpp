/*
 * Climbs the parent chain to tell whether a node is shown and whether scroll views around it let a
 * point through; a null node passes both tests.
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

bool isInsideEnclosingViews(const Node* node, Vec2 worldPoint) {
    for (const Node* p = node ? node->getParent() : nullptr; p; p = p->getParent()) {
        auto* view = dynamic_cast<const ScrollView*>(p);
        if (view && !view->isPointInView(worldPoint)) return false;
    }
    return true;
}

}  // namespace engine
