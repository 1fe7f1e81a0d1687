/*
 * Describes a node and everything below it as nested JSON. dump writes the fixed keys, then what
 * the node adds through addDumpProperties, converted by toJson, and last the children, by calling
 * itself. The ordered JSON type keeps keys in the order they were inserted. writeFile stores the
 * result as text.
 */
#include "engine/script/TreeDump.h"

#include <cmath>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

namespace {

// Thousandths are plenty and keep float noise out of the dump.
double rounded(float value) { return std::round(static_cast<double>(value) * 1000) / 1000; }

// Calls itself for the items of vectors and maps, so floats are rounded at every depth, like the
// node's own fields.
nlohmann::ordered_json toJson(const Value& value) {
    switch (value.getType()) {
        case Value::Type::None:
            return nullptr;
        case Value::Type::Integer:
            return value.asInt();
        case Value::Type::Float:
            return rounded(value.asFloat());
        case Value::Type::Bool:
            return value.asBool();
        case Value::Type::String:
            return value.asString();
        case Value::Type::Vector: {
            auto array = nlohmann::ordered_json::array();
            for (const Value& item : value.asValueVector()) array.push_back(toJson(item));
            return array;
        }
        case Value::Type::Map: {
            auto object = nlohmann::ordered_json::object();
            for (const auto& [key, item] : value.asValueMap()) object[key] = toJson(item);
            return object;
        }
    }
    return nullptr;
}

}  // namespace

nlohmann::ordered_json TreeDump::dump(const Node& node) {
    // Taken to world space so that nodes under different parents can be compared; a position
    // relative to the parent would not allow that.
    const Vec2 world = node.convertToWorldSpace(node.getAnchorPointInPoints());
    nlohmann::ordered_json json = {
        {"class", node.getClassName()},
        {"name", node.getName()},
        {"tag", node.getTag()},
        {"z", node.getLocalZOrder()},
        {"x", rounded(world.x)},
        {"y", rounded(world.y)},
        {"anchorX", rounded(node.getAnchorPoint().x)},
        {"anchorY", rounded(node.getAnchorPoint().y)},
        {"width", rounded(node.getContentSize().width)},
        {"height", rounded(node.getContentSize().height)},
        {"scaleX", rounded(node.getScaleX())},
        {"scaleY", rounded(node.getScaleY())},
        {"rotation", rounded(node.getRotation())},
        {"opacity", node.getOpacity()},
        {"visible", node.isVisible()},
    };
    ValueMap extra;
    node.addDumpProperties(extra);
    // An extra key with the name of a fixed one replaces its value, and "children" is overwritten
    // below, so extra keys need names of their own.
    for (const auto& [key, value] : extra) json[key] = toJson(value);
    auto children = nlohmann::ordered_json::array();
    for (const Node* child : node.getChildren()) children.push_back(dump(*child));
    json["children"] = std::move(children);
    return json;
}

bool TreeDump::writeFile(const Node& node, const std::string& path) {
    std::ofstream file(path, std::ios::trunc);
    file << dump(node).dump(1) << '\n';
    // One check covers everything: a failed open or write leaves the stream in a failed state, and
    // flush brings out errors still held back by buffering.
    if (!file.flush()) {
        engine::log("TreeDump: cannot write '%s'", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
