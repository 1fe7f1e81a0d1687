/*
 * Collects label strings by walking a node tree depth first, a parent's own text before those of
 * its children.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/nodes/Label.h"

// Every text in the subtree of `node`, in drawing order.
inline std::vector<std::string> textsIn(const engine::Node* node) {
    std::vector<std::string> texts;
    // A failed node lookup can be passed straight in and gives an empty list.
    if (!node) return texts;
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) texts.push_back(label->getString());
    for (const engine::Node* child : node->getChildren()) {
        for (std::string& text : textsIn(child)) texts.push_back(std::move(text));
    }
    return texts;
}
