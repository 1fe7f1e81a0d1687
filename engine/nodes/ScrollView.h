#pragma once

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Node.h"

namespace engine {

class Touch;

// A vertical scroll view. Its own rectangle (0, 0, content size) is the view; the
// container child holds the scrolled content, whose extent is the container's content
// size. Drawing is clipped to the view. A drag scrolls, clamped to the content (no bounce,
// no inertia); a tap still reaches the buttons inside, while a drag that starts on one
// takes the touch from it so it is not pressed. The mouse wheel over the view scrolls it too.
class ScrollView : public Node {
public:
    // How far the finger must move before a touch becomes a drag, in points.
    static constexpr float DRAG_THRESHOLD = 10;
    // How far one notch of the mouse wheel scrolls, in points.
    static constexpr float WHEEL_STEP = 60;

    static ScrollView* create();
    // Without a container the view makes an empty one.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override { return init(Size(), nullptr); }
    bool init(const Size& viewSize, Node* container);
    const char* getClassName() const override { return "ScrollView"; }

    // The new container replaces the old one, anchored at (0, 0) and scrolled to the top.
    void setContainer(Node* container);
    Node* getContainer() const { return container_; }

    // The content's origin relative to the view's; x stays 0 (vertical only). Clamped
    // between the offsets that show the content's top and its bottom.
    void setContentOffset(Vec2 offset);
    Vec2 getContentOffset() const { return container_->getPosition(); }
    // Content shorter than the view stays at the top.
    float getTopOffset() const;
    float getBottomOffset() const;
    void scrollToTop() { setContentOffset({0, getTopOffset()}); }
    void scrollToBottom() { setContentOffset({0, getBottomOffset()}); }

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isDragging() const { return dragging_; }
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    bool isClippingToBounds() const { return clipping_; }

    // Whether a world point falls inside the view rectangle.
    bool isPointInView(Vec2 worldPoint) const;

    void setContentSize(const Size& size) override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
               const Color3B& parentColor) override;

private:
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    bool onMouseScroll(Vec2 at, float notches);
    void scrollBy(Vec2 fromWorld, Vec2 toWorld);

    Node* container_ = nullptr;  // a child; the tree holds it
    RefPtr<EventListenerTouchOneByOne> listener_;
    bool touchEnabled_ = true;
    bool dragging_ = false;
    bool clipping_ = true;
};

}  // namespace engine
