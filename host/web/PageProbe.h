#pragma once

#include <string>

#include "engine/core/Geometry.h"

// What the page's own scripts may ask the running game (the browser test finds its way
// with it): a node looked up by its path or by its name, where a design point lies on the
// canvas, and where the menu items lie. The page calls them as tsumekomi_node(path),
// tsumekomi_find(name), tsumekomi_page_point(x, y) and tsumekomi_menu_items().
namespace engine {
class Node;
}

class PageProbe {
public:
    // The node at that path ("GameScene/MoveBlock") in design points, as JSON: "box" is
    // its content through every transform ([left, bottom, right, top]), "size" its own
    // content size, "opacity" its own (0 to 255), and a label's "text". "" when there is no
    // such node.
    static std::string describe(const std::string& path);
    // The same for the first shown node of that name anywhere in the scene, in drawing order.
    static std::string find(const std::string& name);
    // A design point on the canvas, in CSS pixels from the top left: "x y".
    static std::string pagePoint(engine::Vec2 design);
    // Every shown menu item of the running scene as a JSON list of [left, top, right,
    // bottom] on the canvas, in CSS pixels from its top left.
    static std::string menuItems();

private:
    static std::string describe(const engine::Node* node);
    static engine::Vec2 toCanvas(engine::Vec2 design);
};
