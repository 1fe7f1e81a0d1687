#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class MenuItem;
class Node;

// Checks that a thumb can hit what a player presses on a screen: every enabled, shown menu
// item below a node must take a touch anywhere in its touch area (its picture grown to
// MIN_TOUCH_SIZE about its centre), the nearer centre winning where two areas overlap.
// The probes go through the real dispatcher and each is cancelled, so nothing is pressed.
class TouchTargets {
public:
    struct Miss {
        std::string target;  // the item that should have taken the touch
        Vec2 at;             // world design points
        std::string taken;   // the item that took it, or "nothing"
    };

    // The items a touch could press now, in drawing order.
    static std::vector<const MenuItem*> pressable(const Node& root);
    // Touches the middle, the corners and the middle of each side of every item's touch
    // area (half a point inside) and lists where the touch did not reach the item the rule
    // gives it.
    static std::vector<Miss> misses(const Node& root);
    // One line per miss, for a test's failure message.
    static std::string describe(const std::vector<Miss>& misses);
};

}  // namespace engine
