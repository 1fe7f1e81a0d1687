/*
 * Scrolls a container node up and down inside a view rectangle, by dragging or by mouse wheel. An
 * accepted touch counts as a possible tap until it has moved far enough; then dragging_ is set and
 * its movement goes through scrollBy. Drags, the wheel and resizing all end in setContentOffset,
 * which keeps the container within its range. visit clips the drawing to the view.
 */
#include "engine/nodes/ScrollView.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/nodes/HitTest.h"

namespace engine {

ScrollView* ScrollView::create() { return createRef<ScrollView>(); }

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return createRef<ScrollView>(viewSize, container);
}

bool ScrollView::init(const Size& viewSize, Node* container) {
    // Set before the container, because the top offset is measured from the view's height.
    Node::setContentSize(viewSize);
    setContainer(container ? container : Node::create());
    listener_ = EventListenerTouchOneByOne::create();
    // Asked before the buttons inside, and never swallowing, so a tap still reaches them.
    listener_->setAheadOfChildren(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(*touch); };
    listener_->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(*touch); };
    listener_->onTouchEnded = [this](Touch*, Event*) { dragging_ = false; };
    listener_->onTouchCancelled = [this](Touch*, Event*) { dragging_ = false; };
    listener_->onMouseScroll = [this](Vec2 at, float notches) { return onMouseScroll(at, notches); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(),
                                                                                          this);
    return true;
}

void ScrollView::setContainer(Node* container) {
    // Ignoring null means that container_, once set, is not cleared here; getTopOffset uses it
    // without a test.
    if (!container || container == container_) return;
    if (container_) removeChild(container_, true);
    container_ = container;
    container_->setAnchorPoint({0, 0});
    addChild(container_);
    scrollToTop();
}

// The container's y at which its top edge meets the view's top: a view of 300 with content of 1000
// gives -700, and content of 200 gives 100.
float ScrollView::getTopOffset() const {
    return getContentSize().height - container_->getContentSize().height;
}

// For tall content this is 0, the container's bottom on the view's bottom. For content shorter
// than the view it equals the top offset, which pins the content to the top. It is never below the
// top offset, as std::clamp requires.
float ScrollView::getBottomOffset() const { return std::max(0.0f, getTopOffset()); }

void ScrollView::setContentOffset(Vec2 offset) {
    // The x of the offset is dropped, so scrolling is vertical only.
    container_->setPosition(0, std::clamp(offset.y, getTopOffset(), getBottomOffset()));
}

void ScrollView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    // A new size shifts the allowed range, so the present offset is clamped again.
    if (container_) setContentOffset(getContentOffset());
}

bool ScrollView::isPointInView(Vec2 worldPoint) const {
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    const Vec2 at = touch.getLocation();
    if (!touchEnabled_ || !isShownInTree(this) || !isPointInView(at) || !isInsideEnclosingViews(this, at)) {
        return false;
    }
    // Accepting the touch does not scroll yet; onTouchMoved decides whether it becomes a drag.
    dragging_ = false;
    return true;
}

// Turning the wheel away shows what lies further up, as dragging the content down does.
bool ScrollView::onMouseScroll(Vec2 at, float notches) {
    if (!touchEnabled_ || !isShownInTree(this) || !isPointInView(at) || !isInsideEnclosingViews(this, at)) {
        return false;
    }
    // True is returned below even when the clamp leaves the content where it was.
    setContentOffset(getContentOffset() - Vec2(0, notches * WHEEL_STEP));
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (dragging_) {
        scrollBy(touch.getPreviousLocation(), touch.getLocation());
        return;
    }
    // Measured from where the touch began, so many small moves add up, while a slight tremble
    // stays a tap.
    if (touch.getLocation().distance(touch.getStartLocation()) <= DRAG_THRESHOLD) return;
    dragging_ = true;
    // From here on the touch is a scroll: the button under the finger lets go unpressed.
    Director::getInstance()->getEventDispatcher()->takeOverTouch(listener_.get());
    // The first scroll runs from the start of the touch, so the content also makes up the distance
    // spent below the threshold.
    scrollBy(touch.getStartLocation(), touch.getLocation());
}

void ScrollView::scrollBy(Vec2 fromWorld, Vec2 toWorld) {
    // Both points are converted before subtracting, so the step is in the view's own units: in a
    // view scaled by 2, 10 world units scroll by 5.
    const Vec2 delta = convertToNodeSpace(toWorld) - convertToNodeSpace(fromWorld);
    setContentOffset(getContentOffset() + delta);
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                       const Color3B& parentColor) {
    if (!clipping_ || !isVisible()) {
        Node::visit(renderer, parentTransform, parentOpacity, parentColor);
        return;
    }
    const Size& size = getContentSize();
    // The clip is given with the parent's transform applied, so it follows the view on screen. It
    // must be pushed before the children are visited and popped once afterwards, or it would
    // affect nodes drawn later.
    renderer.pushClip(
        (parentTransform * getNodeToParentTransform()).applyToRect({0, 0, size.width, size.height}));
    Node::visit(renderer, parentTransform, parentOpacity, parentColor);
    renderer.popClip();
}

}  // namespace engine
