/*
 * Builds a sprite menu item from file names, turning each into a sprite and leaving the rest to
 * MenuItemSprite.
 */
#include "engine/nodes/MenuItemImage.h"

#include "engine/nodes/Sprite.h"

namespace engine {

namespace {
// An empty name becomes a null picture, which MenuItemSprite::init accepts for the selected and
// disabled looks but refuses for the normal one.
Node* spriteOf(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }
}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     Callback callback) {
    return create(normal, selected, "", std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
    return createRef<MenuItemImage>(normal, selected, disabled, std::move(callback));
}

bool MenuItemImage::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                         Callback callback) {
    normalFile_ = normal;
    return MenuItemSprite::init(spriteOf(normal), spriteOf(selected), spriteOf(disabled),
                                std::move(callback));
}

void MenuItemImage::addDumpProperties(ValueMap& properties) const {
    // The base class goes first, so its properties are in the dump beside the picture name.
    MenuItemSprite::addDumpProperties(properties);
    properties["picture"] = normalFile_;
}

}  // namespace engine
