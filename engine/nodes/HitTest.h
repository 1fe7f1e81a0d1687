#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Node;

// Questions a touch asks before it may press a node.

// The node and every ancestor are visible.
bool isShownInTree(const Node* node);
// No enclosing scroll view cuts the world point off from the node.
bool isInsideEnclosingViews(const Node* node, Vec2 worldPoint);

}  // namespace engine
