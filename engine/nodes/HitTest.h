#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Node;

// Questions a touch asks before it may press a node.

// The least a thumb can hit, in design points each way; a smaller picture still takes
// touches over a square this size about its centre.
constexpr float MIN_TOUCH_SIZE = 64;

// The node and every ancestor are visible.
bool isShownInTree(const Node* node);
// No enclosing scroll view cuts the world point off from the node.
bool isInsideEnclosingViews(const Node* node, Vec2 worldPoint);
// Where the node takes touches, in world points: its box grown about its centre to at least
// MIN_TOUCH_SIZE each way; empty for a node of no size.
Rect touchAreaOf(const Node& node);
bool isInTouchArea(const Node& node, Vec2 worldPoint);

}  // namespace engine
