/*
 * Finds visible pictures, texts and clipping scroll views that reach beyond the Director's visible
 * area. outside walks the tree from a root, building each node's path on the way down, and
 * collects the path and world box of every offender; describe turns such a list into text for a
 * message.
 */
#include "engine/testing/ScreenBounds.h"

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/NodePath.h"

namespace engine {

namespace {

// Rounding of positions and text sizes may leave a node a hair over the edge.
constexpr float SLACK = 0.5f;

// dynamic_cast lets subclasses count too. Nodes of other types are not judged as pictures, though
// their children are still visited.
bool isPictureOrText(const Node& node) {
    return dynamic_cast<const Sprite*>(&node) || dynamic_cast<const Label*>(&node) ||
           dynamic_cast<const LabelAtlas*>(&node) || dynamic_cast<const Scale9Sprite*>(&node) ||
           dynamic_cast<const ProgressTimer*>(&node);
}

// With an area starting at x = 0, a box starting at -0.5 still passes and one at -0.6 does not.
bool inside(const Rect& box, const Rect& area) {
    return box.getMinX() >= area.getMinX() - SLACK && box.getMaxX() <= area.getMaxX() + SLACK &&
           box.getMinY() >= area.getMinY() - SLACK && box.getMaxY() <= area.getMaxY() + SLACK;
}

class Walk {
public:
    explicit Walk(const std::set<std::string>& mayBleed) : mayBleed_(mayBleed) {}

    void visit(const Node& node, const std::string& path) {
        // Either reason skips the whole subtree. mayBleed holds single steps, not paths, so one
        // entry excuses every node with that step, wherever it sits.
        if (!node.isVisible() || mayBleed_.contains(NodePath::stepOf(node))) return;
        // What a clipping scroll view holds shows only through its viewport, judged instead.
        const auto* scroll = dynamic_cast<const ScrollView*>(&node);
        const bool clips = scroll && scroll->isClippingToBounds();
        const Size size = node.getContentSize();
        // Only the node's own opacity is read here, and a node left unjudged still has its
        // children visited unless it clips.
        if ((clips || isPictureOrText(node)) && node.getOpacity() > 0 && size.width > 0 && size.height > 0) {
            const Rect box = node.getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
            if (!inside(box, area_)) faults.push_back({path, box});
        }
        if (clips) return;
        for (const Node* child : node.getChildren()) visit(*child, path + "/" + NodePath::stepOf(*child));
    }

    std::vector<ScreenBounds::Fault> faults;

private:
    // Refers to the caller's set, which has to outlive the Walk.
    const std::set<std::string>& mayBleed_;
    // Read once when the Walk is made, so a whole walk is judged against the same area.
    const Rect area_ = Director::getInstance()->getVisibleRect();
};

}  // namespace

std::vector<ScreenBounds::Fault> ScreenBounds::outside(const Node& root,
                                                       const std::set<std::string>& mayBleed) {
    Walk walk(mayBleed);
    walk.visit(root, NodePath::stepOf(root));
    return walk.faults;
}

// An empty list still gives the heading line, so callers should test the list, not the text, for
// faults.
std::string ScreenBounds::describe(const std::vector<Fault>& faults) {
    const Rect area = Director::getInstance()->getVisibleRect();
    char line[256];
    std::snprintf(line, sizeof line, "outside the visible area %.1f,%.1f %.1fx%.1f:\n", area.getMinX(),
                  area.getMinY(), area.size.width, area.size.height);
    std::string text = line;
    for (const Fault& fault : faults) {
        std::snprintf(line, sizeof line, "  %s at %.1f,%.1f %.1fx%.1f\n", fault.path.c_str(),
                      fault.box.getMinX(), fault.box.getMinY(), fault.box.size.width, fault.box.size.height);
        text += line;
    }
    return text;
}

}  // namespace engine
