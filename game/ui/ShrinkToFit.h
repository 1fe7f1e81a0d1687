#pragma once

namespace engine {
class Node;
}

// Long texts from the data (combo names above all) on panels of a fixed size.
struct ShrinkToFit {
    // Shrinks a node whose width is more than `room`, so it stays inside its panel.
    static void width(engine::Node& node, float room);
};
