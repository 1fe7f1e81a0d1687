#pragma once

#include <vector>

#include "engine/nodes/MenuItem.h"

namespace engine {

// A menu item that steps through a list of items, showing one at a time. A tap moves to
// the next entry first, so its callback already sees the new selected index.
class MenuItemToggle : public MenuItem {
public:
    // Null items are skipped, so a list may end in nullptr.
    template <class... Items>
    static MenuItemToggle* createWithCallback(Callback callback, Items... items) {
        return create(std::move(callback), {static_cast<MenuItem*>(items)...});
    }
    static MenuItemToggle* create(Callback callback, const std::vector<MenuItem*>& items);
    using MenuItem::init;
    bool init(Callback callback, const std::vector<MenuItem*>& items);
    const char* getClassName() const override { return "MenuItemToggle"; }

    void addSubItem(MenuItem* item);
    const std::vector<RefPtr<MenuItem>>& getSubItems() const { return items_; }
    // Out-of-range indices are ignored.
    void setSelectedIndex(size_t index);
    size_t getSelectedIndex() const { return index_; }
    MenuItem* getSelectedItem() const;

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    void activate() override;

private:
    std::vector<RefPtr<MenuItem>> items_;
    size_t index_ = 0;
};

}  // namespace engine
