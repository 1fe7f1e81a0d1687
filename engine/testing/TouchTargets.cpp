/*
 * Presses a grid of points on every pressable menu item through the dispatcher and compares the
 * item that becomes selected with the one geometry predicts. targetsBelow gathers the items with
 * their boxes, expectedAt makes the prediction and takerOf reads the outcome from the items'
 * selected state. Each touch is begun, read and cancelled in that order before the next, because
 * the outcome exists only while the touch is held.
 */
#include "engine/testing/TouchTargets.h"

#include <cstdio>
#include <optional>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/nodes/HitTest.h"
#include "engine/nodes/Menu.h"
#include "engine/testing/NodePath.h"

namespace engine {

namespace {

// Both boxes are in world design points: picture is the item's content box, area the region where
// it should take a touch. The item belongs to the tree, so a Target is usable only while the tree
// stands.
struct Target {
    const MenuItem* item;
    std::string path;
    Rect picture;
    Rect area;
};

void collect(const Node& node, const std::string& path, std::vector<Target>& targets) {
    if (!node.isVisible()) return;
    const auto* item = dynamic_cast<const MenuItem*>(&node);
    const auto* menu = node.getParent() ? dynamic_cast<const Menu*>(node.getParent()) : nullptr;
    // An item counts only as a direct child of an enabled Menu. One that fails these tests still
    // has its children walked below, whereas a hidden node ends the walk for its whole subtree.
    if (item && menu && menu->isEnabled() && item->isEnabled() && isShownInTree(item)) {
        const Rect area = touchAreaOf(*item);
        if (area.size.width > 0 && isInsideEnclosingViews(item, area.getCentre())) {
            const Size size = item->getContentSize();
            targets.push_back({item, path,
                               item->getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height}), area});
        }
    }
    for (const Node* child : node.getChildren()) collect(*child, path + "/" + NodePath::stepOf(*child), targets);
}

std::vector<Target> targetsBelow(const Node& root) {
    std::vector<Target> targets;
    collect(root, NodePath::stepOf(root), targets);
    return targets;
}

// Who the rule says takes a touch at `at`: the one picture under it, else the nearest
// centre among the areas holding it; nothing when two pictures or two centres tie.
std::optional<const Target*> expectedAt(const std::vector<Target>& targets, Vec2 at) {
    const Target* onPicture = nullptr;
    const Target* nearest = nullptr;
    float nearestDistance = 0;
    bool tie = false;
    for (const Target& target : targets) {
        if (!isInsideEnclosingViews(target.item, at)) continue;
        if (target.picture.containsPoint(at)) {
            // A second picture under the point settles the matter at once: no prediction, and
            // misses skips the probe.
            if (onPicture) return std::nullopt;
            onPicture = &target;
        }
        if (!target.area.containsPoint(at)) continue;
        const float distance = target.area.getCentre().distance(at);
        tie = nearest && std::abs(distance - nearestDistance) < 0.01f;
        if (!nearest || distance < nearestDistance) {
            nearest = &target;
            nearestDistance = distance;
        }
    }
    // A picture under the point beats any area, even one whose centre is nearer.
    if (onPicture) return onPicture;
    if (tie) return std::nullopt;
    return nearest;
}

// Has to run between touchBegan and touchCancelled, since it relies on the selected state the held
// touch gives an item.
std::string takerOf(const std::vector<Target>& targets) {
    for (const Target& target : targets) {
        if (target.item->isSelected()) return target.path;
    }
    return "nothing";
}

}  // namespace

std::vector<const MenuItem*> TouchTargets::pressable(const Node& root) {
    std::vector<const MenuItem*> items;
    for (const Target& target : targetsBelow(root)) items.push_back(target.item);
    return items;
}

std::vector<TouchTargets::Miss> TouchTargets::misses(const Node& root) {
    const std::vector<Target> targets = targetsBelow(root);
    const Rect visible = Director::getInstance()->getVisibleRect();
    EventDispatcher* touches = Director::getInstance()->getEventDispatcher();
    // Every item's probes are asked of all: one item's edge may lie in a neighbour's area.
    std::vector<Vec2> probes;
    for (const Target& target : targets) {
        const Vec2 centre = target.area.getCentre();
        // Half the size less half a point keeps the outer probes within the area's edges. An area
        // 88 wide centred on x 100 has a reach of 43.5 and is probed at 56.5, 100 and 143.5.
        const Vec2 reach(target.area.size.width / 2 - 0.5f, target.area.size.height / 2 - 0.5f);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) probes.push_back(centre + Vec2(dx * reach.x, dy * reach.y));
        }
    }
    std::vector<Miss> found;
    for (const Vec2 at : probes) {
        const auto expected = expectedAt(targets, at);
        // expected is empty when the prediction is undecided and holds a null pointer when no item
        // should take the touch; neither can be judged. Probes off the visible area are skipped as
        // well.
        if (!visible.containsPoint(at) || !expected || !*expected) continue;
        touches->touchBegan(at);
        // Copied out before the cancel, which ends the state it was read from.
        const std::string taken = takerOf(targets);
        touches->touchCancelled();
        if (taken != (*expected)->path) found.push_back({(*expected)->path, at, taken});
    }
    return found;
}

std::string TouchTargets::describe(const std::vector<Miss>& misses) {
    std::string text = "touches that missed their item:\n";
    char line[512];
    for (const Miss& miss : misses) {
        // snprintf cuts a line that does not fit the buffer, so very long paths lose their end.
        std::snprintf(line, sizeof line, "  %s at %.1f,%.1f went to %s\n", miss.target.c_str(), miss.at.x, miss.at.y,
                      miss.taken.c_str());
        text += line;
    }
    return text;
}

}  // namespace engine
