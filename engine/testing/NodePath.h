#pragma once

#include <string>

namespace engine {

class Node;

// Finds a node below `root`, one child per step of a path such as "GameScene/MoveBlock"
// (names) or "GameScene/#34" ("#" and a number is a tag). Each step takes the first
// match in drawing order; nullptr when a step finds nothing.
class NodePath {
public:
    static Node* find(Node* root, const std::string& path);
    // The step naming the node: its name, else "#" and its tag, else its class (which
    // only describes it, find takes no class).
    static std::string stepOf(const Node& node);
};

}  // namespace engine
