#pragma once

#include <vector>

#include "engine/core/Layer.h"
#include "engine/nodes/MenuItem.h"

namespace engine {

class EventListenerTouchOneByOne;
class Touch;

// Holds menu items and presses them: a touch that begins on an enabled, visible item's
// touch area (see touchAreaOf) is claimed (and swallowed); the item looks selected while
// the finger is on it and is activated when the touch ends on it. Anchor and position (0, 0).
class Menu : public Layer {
public:
    // Null items are skipped, so a list may end in nullptr.
    template <class... Items>
    static Menu* create(Items... items) {
        return createWithArray({static_cast<MenuItem*>(items)...});
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool init() override { return init(std::vector<MenuItem*>{}); }
    bool init(const std::vector<MenuItem*>& items);
    const char* getClassName() const override { return "Menu"; }

    // A disabled menu claims no touch.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled();
    MenuItem* itemAt(Vec2 worldPoint) const;
    bool isBetterInSiblingMenu(const MenuItem& item, Vec2 worldPoint) const;
    bool canPress(const MenuItem* item, Vec2 worldPoint) const;

    RefPtr<MenuItem> pressed_;
    bool enabled_ = true;
};

}  // namespace engine
