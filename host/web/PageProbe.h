#pragma once

#include <string>

#include "engine/core/Geometry.h"

// What the page's own scripts may ask the running game (the browser test finds its way
// with it): a node looked up by its path or by its name, and where a design point lies on
// the canvas. The page calls them as tsumekomi_node(path), tsumekomi_find(name) and
// tsumekomi_page_point(x, y).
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

private:
    static std::string describe(const engine::Node* node);
};
