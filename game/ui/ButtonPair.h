#pragma once

namespace engine {
class MenuItemSprite;
class Node;
}  // namespace engine

// The two buttons under a window: side by side, 10 apart about the middle of `modal`,
// 120 up from its bottom, in one menu named "Buttons".
struct ButtonPair {
    static void addTo(engine::Node& modal, engine::MenuItemSprite* left, engine::MenuItemSprite* right);
};
