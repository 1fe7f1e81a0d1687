/*
 * Makes buttons from a single picture file and takes them out of use.
 */
#include "game/ui/PressedButton.h"

#include "engine/nodes/Sprite.h"

using namespace engine;

MenuItemSprite* PressedButton::create(const std::string& file, MenuItem::Callback callback) {
    Sprite* normal = Sprite::create(file);
    // Each state needs its own sprite, since scale and tint belong to the node.
    Sprite* pressed = Sprite::create(file);
    pressed->setScale(0.95f);
    pressed->setColor(Color3B::GRAY);
    return MenuItemSprite::create(normal, pressed, std::move(callback));
}

void PressedButton::disable(MenuItemSprite& button) {
    // If the normal image is not a Sprite the greying is skipped, but the button is still
    // disabled.
    if (auto* normal = dynamic_cast<Sprite*>(button.getNormalImage())) normal->setGray(true);
    button.setEnabled(false);
}
