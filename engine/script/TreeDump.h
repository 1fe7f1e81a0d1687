#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Node;

// The scene tree as JSON, one object per node, for bug reports and tests:
// class, name, tag, z, x, y (world position of the anchor), anchorX, anchorY, width,
// height, scaleX, scaleY, rotation, opacity, visible, the node's own extra keys
// ("text", "picture", "enabled"), and children in drawing order.
class TreeDump {
public:
    static nlohmann::ordered_json dump(const Node& node);
    static bool writeFile(const Node& node, const std::string& path);
};

}  // namespace engine
