/*
 * Keeps a list of entries of which one at a time is a child, and passes enabled and pressed states
 * on to them. The references in items_ keep the entries outside the tree alive. Adding the first
 * entry and tapping both go through setSelectedIndex, which swaps the child and takes on its size.
 */
#include "engine/nodes/MenuItemToggle.h"

namespace engine {

MenuItemToggle* MenuItemToggle::create(Callback callback, const std::vector<MenuItem*>& items) {
    return createRef<MenuItemToggle>(std::move(callback), items);
}

bool MenuItemToggle::init(Callback callback, const std::vector<MenuItem*>& items) {
    if (!MenuItem::init(std::move(callback))) return false;
    for (MenuItem* item : items) addSubItem(item);
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    item->setEnabled(isEnabled());
    items_.emplace_back(item);
    if (items_.size() == 1) setSelectedIndex(0);
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return index_ < items_.size() ? items_[index_].get() : nullptr;
}

void MenuItemToggle::setSelectedIndex(size_t index) {
    if (index >= items_.size()) return;
    // For the first entry index_ is already 0, so `old` is the item about to be added; the parent
    // test skips removing it when it is not yet a child here.
    if (MenuItem* old = getSelectedItem(); old && old->getParent() == this) removeChild(old, false);
    index_ = index;
    MenuItem* item = items_[index_].get();
    addChild(item);
    const Size& size = item->getContentSize();
    setContentSize(size);
    item->setPosition(size.width / 2, size.height / 2);
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (auto& item : items_) item->setEnabled(enabled);
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::activate() {
    if (!isEnabled() || items_.empty()) return;
    // Wraps at the end: with three entries, index 2 gives (2 + 1) % 3 = 0. The empty test above
    // also keeps the modulo from dividing by zero.
    setSelectedIndex((index_ + 1) % items_.size());
    MenuItem::activate();
}

}  // namespace engine
