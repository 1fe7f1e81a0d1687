/*
 * Shows one of up to three child pictures according to the item's state. Setting a picture swaps
 * the child, centres the pictures and picks the visible one again; a state change stores the flag
 * in MenuItem first and then picks. The normal picture is required, gives the item its size and
 * stands in for a missing look.
 */
#include "engine/nodes/MenuItemSprite.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    return createRef<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!normal || !MenuItem::init(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::setNormalImage(Node* image) {
    if (!image) return;
    replaceImage(normal_, image);
    // The size is taken before centring, which places the pictures at its middle.
    setContentSize(image->getContentSize());
    centreImages();
    showCurrentImage();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selected_, image);
    centreImages();
    showCurrentImage();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
    centreImages();
    showCurrentImage();
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    Node* old = slot;
    slot = image;
    // The slot already holds the new picture, so isInUse finds the old one just when another slot
    // shares it, and then it must stay a child.
    if (old && old != image && !isInUse(old)) removeChild(old, true);
    // One node may fill two slots, and it is added as a child once.
    if (image && image->getParent() != this) addChild(image);
}

bool MenuItemSprite::isInUse(const Node* image) const {
    return image == normal_ || image == selected_ || image == disabled_;
}

// Centred pictures shrink about the middle when the pressed look is scaled down.
void MenuItemSprite::centreImages() {
    const Size& size = getContentSize();
    for (Node* image : {normal_, selected_, disabled_}) {
        if (!image) continue;
        image->setAnchorPoint({0.5f, 0.5f});
        image->setPosition(size.width / 2, size.height / 2);
    }
}

void MenuItemSprite::showCurrentImage() {
    Node* shown = normal_;
    if (!isEnabled() && disabled_) shown = disabled_;
    // A disabled item never shows the selected picture, even if it was disabled while pressed.
    if (isEnabled() && isSelected() && selected_) shown = selected_;
    for (Node* image : {normal_, selected_, disabled_}) {
        // Compared by pointer, so a picture shared by two slots stays visible when either is
        // chosen.
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

}  // namespace engine
