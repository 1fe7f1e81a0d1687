/*
 * Walks a slash-separated path down from a root, one child lookup per step, and builds the step
 * text for a given node.
 */
#include "engine/testing/NodePath.h"

#include <charconv>
#include <sstream>

#include "engine/core/Node.h"

namespace engine {

namespace {

Node* child(const Node& parent, const std::string& step) {
    if (!step.starts_with('#')) return parent.getChildByName(step);
    int tag = 0;
    const char* end = step.data() + step.size();
    // All that follows the '#' must be a number: "#34" is tag 34, while "#" and "#3x" find
    // nothing.
    const auto [stop, problem] = std::from_chars(step.data() + 1, end, tag);
    return problem == std::errc() && stop == end ? parent.getChildByTag(tag) : nullptr;
}

}  // namespace

Node* NodePath::find(Node* root, const std::string& path) {
    // An empty path has no steps and returns the root itself.
    std::istringstream steps(path);
    std::string step;
    Node* node = root;
    while (node && std::getline(steps, step, '/')) node = child(*node, step);
    return node;
}

std::string NodePath::stepOf(const Node& node) {
    if (!node.getName().empty()) return node.getName();
    // A tag of -1 counts as having none.
    if (node.getTag() != -1) return "#" + std::to_string(node.getTag());
    return node.getClassName();
}

}  // namespace engine
