/*
 * Answers calls from the page about what the running scene shows: JSON for a node or for the menu
 * items, two plain numbers for a point. The exported C functions wrap PageProbe's methods, which
 * turn a node's corners into world points. Menu items and page points go on through toCanvas into
 * the canvas's CSS pixels. A single node's box stays in world coordinates, and
 * tsumekomi_page_point converts points of it.
 */
#include "host/web/PageProbe.h"

#include <emscripten.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItem.h"
#include "engine/testing/NodePath.h"

using namespace engine;

namespace {

EM_JS(double, canvasPixelsPerCssPixel, (),
      { return Module.canvas.width / Module.canvas.getBoundingClientRect().width; });

// Searches depth first, a parent before its children. A hidden node ends the search of its whole
// subtree, so a node of the same name in a hidden window is passed over.
const Node* firstShown(const Node& node, const std::string& name) {
    if (!node.isVisible()) return nullptr;
    if (node.getName() == name) return &node;
    for (const Node* child : node.getChildren()) {
        if (const Node* found = firstShown(*child, name)) return found;
    }
    return nullptr;
}

void collectMenuItems(const Node& node, const std::function<void(const Node&)>& take) {
    if (!node.isVisible()) return;
    if (dynamic_cast<const MenuItem*>(&node)) take(node);
    for (const Node* child : node.getChildren()) collectMenuItems(*child, take);
}

}  // namespace

std::string PageProbe::describe(const std::string& path) {
    return describe(NodePath::find(Director::getInstance()->getRunningScene(), path));
}

std::string PageProbe::find(const std::string& name) {
    const Scene* scene = Director::getInstance()->getRunningScene();
    return describe(scene ? firstShown(*scene, name) : nullptr);
}

std::string PageProbe::describe(const Node* node) {
    // Empty text rather than JSON tells the caller that there is no such node, or no scene to look
    // in.
    if (!node) return "";
    const Size size = node->getContentSize();
    const Vec2 a = node->convertToWorldSpace({0, 0});
    const Vec2 b = node->convertToWorldSpace({size.width, size.height});
    // A flipped node swaps its corners, so the box is sorted into lowest and highest values.
    nlohmann::json answer = {
        {"box", {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}},
        {"size", {size.width, size.height}},
        {"opacity", node->getOpacity()},
    };
    if (const auto* label = dynamic_cast<const Label*>(node)) answer["text"] = label->getString();
    return answer.dump();
}

std::string PageProbe::pagePoint(Vec2 design) {
    const Vec2 canvas = toCanvas(design);
    return std::to_string(canvas.x) + " " + std::to_string(canvas.y);
}

std::string PageProbe::menuItems() {
    nlohmann::json boxes = nlohmann::json::array();
    // With no scene the answer is an empty array, still valid JSON.
    const Scene* scene = Director::getInstance()->getRunningScene();
    if (scene)
        collectMenuItems(*scene, [&boxes](const Node& item) {
            const Size size = item.getContentSize();
            const Vec2 a = toCanvas(item.convertToWorldSpace({0, 0}));
            const Vec2 b = toCanvas(item.convertToWorldSpace({size.width, size.height}));
            boxes.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
        });
    return boxes.dump();
}

Vec2 PageProbe::toCanvas(Vec2 design) {
    // The frame-to-design mapping is affine: invert it from three of its points.
    const Director* director = Director::getInstance();
    // Say the frame's (0,0), (1,0) and (0,1) map to (0,960), (2,960) and (0,958). Then right is
    // (2,0), down is (0,-2) and det is -4. The design point (100,860) gives d = (100,-100), so x =
    // -200 / -4 = 50 and y = -200 / -4 = 50. At two canvas pixels per CSS pixel the result is
    // (25,25).
    const Vec2 origin = director->convertFrameToDesign({0, 0});
    const Vec2 right = director->convertFrameToDesign({1, 0}) - origin;
    const Vec2 down = director->convertFrameToDesign({0, 1}) - origin;
    const Vec2 d = design - origin;
    const float det = right.x * down.y - down.x * right.y;
    const float x = (d.x * down.y - down.x * d.y) / det;
    const float y = (right.x * d.y - d.x * right.y) / det;
    const auto css = static_cast<float>(canvasPixelsPerCssPixel());
    return {x / css, y / css};
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* tsumekomi_node(const char* path) {
    // Static, so the returned characters outlive the call; the next call of this function
    // overwrites them, so the caller must copy them first.
    static std::string answer;
    answer = PageProbe::describe(path);
    return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* tsumekomi_find(const char* name) {
    static std::string answer;
    answer = PageProbe::find(name);
    return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* tsumekomi_page_point(float x, float y) {
    static std::string answer;
    answer = PageProbe::pagePoint({x, y});
    return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* tsumekomi_menu_items() {
    static std::string answer;
    answer = PageProbe::menuItems();
    return answer.c_str();
}
