/*
 * Turns touches into presses of the menu items held as children. The listener made in init passes
 * touches to the handlers: the beginning of a touch picks an item and stores it in pressed_, moves
 * only switch that item's selected look, and the end or a cancel empties pressed_ again.
 * Beginning, moving and ending all test the item through canPress, so one that is disabled or
 * hidden during the touch is not activated.
 */
#include "engine/nodes/Menu.h"

#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/nodes/HitTest.h"

namespace engine {

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) { return createRef<Menu>(items); }

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    for (MenuItem* item : items) {
        if (item) addChild(item);
    }
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(*touch); };
    listener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(*touch); };
    listener->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(*touch); };
    listener->onTouchCancelled = [this](Touch*, Event*) { onTouchCancelled(); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

// The parent check matters after the touch has begun: pressed_ keeps its item alive even when it
// has been taken out of this menu.
bool Menu::canPress(const MenuItem* item, Vec2 worldPoint) const {
    return item->getParent() == this && item->isEnabled() && isShownInTree(item) &&
           isInTouchArea(*item, worldPoint) && isInsideEnclosingViews(item, worldPoint);
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    // A touch on a picture presses it, topmost first (the item drawn last covers the
    // others); one beside every picture goes to the nearest centre whose area it is in.
    MenuItem* nearest = nullptr;
    float nearestDistance = 0;
    const auto& children = getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(*child);
        if (!item || !canPress(item, worldPoint)) continue;
        // Ends the search even when an item drawn above was already noted as nearest, since a hit
        // on a picture beats any distance.
        if (item->containsWorldPoint(worldPoint)) return item;
        const float distance = touchAreaOf(*item).getCentre().distance(worldPoint);
        // The comparison is strict, so of two items equally far away the topmost, met first,
        // stays.
        if (!nearest || distance < nearestDistance) {
            nearest = item;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Buttons laid out side by side in menus of their own (one per station, say) share the
// nearer-centre rule: one beside its picture leaves the touch to a sibling menu's item
// under it or nearer, which is asked next.
bool Menu::isBetterInSiblingMenu(const MenuItem& item, Vec2 worldPoint) const {
    if (!getParent() || item.containsWorldPoint(worldPoint)) return false;
    const float distance = touchAreaOf(item).getCentre().distance(worldPoint);
    for (const Node* sibling : getParent()->getChildren()) {
        const auto* menu = dynamic_cast<const Menu*>(sibling);
        // A disabled or hidden sibling would not take the touch, so giving way to it would lose
        // the press.
        if (!menu || menu == this || !menu->isEnabled() || !isShownInTree(menu)) continue;
        const MenuItem* other = menu->itemAt(worldPoint);
        // With this item's centre 40 away and the other's 25, the sibling wins; at equal distances
        // neither menu gives way.
        if (other && (other->containsWorldPoint(worldPoint) ||
                      touchAreaOf(*other).getCentre().distance(worldPoint) < distance))
            return true;
    }
    return false;
}

bool Menu::onTouchBegan(const Touch& touch) {
    // One press at a time: a second finger is refused while pressed_ is set.
    if (!enabled_ || pressed_) return false;
    MenuItem* item = itemAt(touch.getLocation());
    if (!item || isBetterInSiblingMenu(*item, touch.getLocation())) return false;
    pressed_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (!pressed_) return;
    const bool on = canPress(pressed_.get(), touch.getLocation());
    if (on && !pressed_->isSelected()) pressed_->selected();
    if (!on && pressed_->isSelected()) pressed_->unselected();
}

void Menu::onTouchEnded(const Touch& touch) {
    // The local reference keeps the item alive if its callback removes it, and pressed_ is already
    // empty when the callback runs.
    RefPtr<MenuItem> item = std::exchange(pressed_, nullptr);
    if (!item) return;
    if (item->isSelected()) item->unselected();
    if (canPress(item.get(), touch.getLocation())) item->activate();
}

void Menu::onTouchCancelled() {
    RefPtr<MenuItem> item = std::exchange(pressed_, nullptr);
    if (item && item->isSelected()) item->unselected();
}

}  // namespace engine
