/*
 * Keeps the enabled and selected state of a pressable node and its callback. The state setters
 * here just store flags, and subclasses override them to change the look.
 */
#include "engine/nodes/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(Callback callback) { return createRef<MenuItem>(std::move(callback)); }

bool MenuItem::init(Callback callback) {
    callback_ = std::move(callback);
    setAnchorPoint({0.5f, 0.5f});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void MenuItem::addDumpProperties(ValueMap& properties) const { properties["enabled"] = enabled_; }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::activate() {
    // Checked here too, so a direct call on a disabled item does nothing.
    if (!enabled_ || !callback_) return;
    // A copy: the callback may replace itself while it runs.
    const Callback callback = callback_;
    callback(this);
}

bool MenuItem::containsWorldPoint(Vec2 worldPoint) const {
    // Testing in node space lets the item's plain, unrotated rectangle serve.
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

}  // namespace engine
