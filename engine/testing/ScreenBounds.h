#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

// Finds what a player would miss on a screen: every visible picture and text of a tree
// that reaches outside the visible area. Decorations meant to bleed off the edges are
// listed by their step of a path (a name, else "#" and the tag); such a node and
// everything below it may reach out.
class ScreenBounds {
public:
    struct Fault {
        std::string path;  // names (or "#tag", or the class) from the root, '/' between
        Rect box;          // world design points
    };

    // Judged against the Director's visible area; a clipping scroll view is judged by its
    // viewport, not by what it holds.
    static std::vector<Fault> outside(const Node& root, const std::set<std::string>& mayBleed = {});
    // One line per fault, for a test's failure message.
    static std::string describe(const std::vector<Fault>& faults);
};

}  // namespace engine
