/*
 * Checks a clipped scroll view holding content taller than itself, with a button inside the
 * content. Touches and wheel turns go through the real dispatcher, and the tests read the content
 * offset, the button's state and the number of presses. The main concern is how one touch is
 * shared: it starts as a press on the button and becomes a scroll once it has moved far enough,
 * after which the button must not fire. The last test records the draw calls to check the clip.
 */
#include <vector>

#include "engine/core/Renderer.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ScrollView.h"
#include "tests/nodes/TouchFixture.h"
#include "tests/support/RecordingRenderer.h"

using namespace engine;

namespace {
// A 200 x 300 view at (100, 100) over 900 points of content: offsets run from -600 (top
// shown) to 0 (bottom shown).
constexpr Rect kView{100, 100, 200, 300};
constexpr float kContentHeight = 900;
// 300 - 900 = -600: the content's lower edge lies 600 points below the view's, which brings the
// two top edges together.
constexpr float kTop = kView.size.height - kContentHeight;
}  // namespace

class ScrollViewTouch : public TouchFixture {
protected:
    void SetUp() override {
        TouchFixture::SetUp();
        Node* content = picture(kView.size.width, kContentHeight, Color3B::BLUE);
        view_ = ScrollView::create(kView.size, content);
        view_->setPosition(kView.origin);
        // The button sits 650 points up the content: in view at the top offset, at y 150 + 100.
        item_ = button({100, 650}, &presses_);
        content->addChild(Menu::create(item_));
        scene_->addChild(view_);
        frame();
    }
    // The button's centre on screen for the current offset.
    Vec2 buttonOnScreen() const { return item_->convertToWorldSpace({50, 25}); }

    ScrollView* view_ = nullptr;
    MenuItemSprite* item_ = nullptr;
    int presses_ = 0;
};

TEST_F(ScrollViewTouch, StartsAtTheTopAndScrollsToEitherEnd) {
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, kTop));
    view_->scrollToBottom();
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
    view_->scrollToTop();
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, kTop));
    // The content is as wide as the view, so the 40 across is dropped and just the vertical part
    // is kept.
    view_->setContentOffset({40, -100});
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -100));
}

TEST_F(ScrollViewTouch, ShortContentStaysAtTheTop) {
    // With 100 points of content in a view of 300, both ends fall on the same offset, 300 - 100 =
    // 200, and no scrolling is possible.
    view_->getContainer()->setContentSize({200, 100});
    view_->scrollToBottom();
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 200));
    view_->setContentOffset({0, -50});
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 200));
}

TEST_F(ScrollViewTouch, DragScrollsByTheDragClampedAtBothEndsWithoutPressingTheButton) {
    struct Case {
        const char* name;
        float startOffset, dragY, expectedOffset;
    };
    // An upward drag raises the offset. From -600 a drag of -150 would give -750 and is held at
    // -600; from -50 a drag of 140 would give 90 and is held at 0. The last case expects the full
    // drag in the offset, including the distance used up in reaching the threshold.
    const Case cases[] = {
        {"up by 120", kTop, 120, kTop + 120},
        {"down by 80", -300, -80, -380},
        {"down past the top", kTop, -150, kTop},
        {"up past the bottom", -50, 140, 0},
        {"just past the threshold", -300, ScrollView::DRAG_THRESHOLD + 1,
         -300 + ScrollView::DRAG_THRESHOLD + 1},
    };
    for (const auto& c : cases) {
        view_->setContentOffset({0, c.startOffset});
        // Start on the button where it is visible, or in the middle of the view.
        const Vec2 from = view_->isPointInView(buttonOnScreen()) ? buttonOnScreen() : Vec2(200, 250);
        touches()->touchBegan(from);
        for (int i = 1; i <= 4; ++i) touches()->touchMoved(from + Vec2(0, c.dragY * i / 4));
        // Checked before the release, because the release ends the drag.
        EXPECT_TRUE(view_->isDragging()) << c.name;
        EXPECT_FALSE(item_->isSelected()) << c.name;
        touches()->touchEnded(from + Vec2(0, c.dragY));
        EXPECT_FLOAT_EQ(view_->getContentOffset().y, c.expectedOffset) << c.name;
        EXPECT_FALSE(view_->isDragging()) << c.name;
        // The count is not reset between cases, so one press in any of them would show from there
        // on.
        EXPECT_EQ(presses_, 0) << c.name;
    }
}

TEST_F(ScrollViewTouch, DragThatStartsOnTheButtonUnpressesItOnceItBecomesAScroll) {
    const Vec2 at = buttonOnScreen();
    touches()->touchBegan(at);
    EXPECT_TRUE(item_->isSelected());
    touches()->touchMoved(at + Vec2(0, 5));
    EXPECT_TRUE(item_->isSelected());
    // The content follows the finger, so the button moves from y 150 to 180 and is still beneath
    // it. Only the scroll, not the distance from the button, can have unpressed it.
    touches()->touchMoved(at + Vec2(0, 30));
    EXPECT_FALSE(item_->isSelected());
    // Back over the button's new place and released there: still no press.
    touches()->touchMoved(buttonOnScreen());
    touches()->touchEnded(buttonOnScreen());
    EXPECT_EQ(presses_, 0);
    EXPECT_FALSE(item_->isSelected());
}

TEST_F(ScrollViewTouch, TapOnAButtonInsideStillPressesIt) {
    const Vec2 at = buttonOnScreen();
    tap(at);
    EXPECT_EQ(presses_, 1);
    // A jitter within the threshold is still a tap, and does not scroll.
    touches()->touchBegan(at);
    touches()->touchMoved(at + Vec2(3, -ScrollView::DRAG_THRESHOLD + 1));
    touches()->touchEnded(at + Vec2(3, -ScrollView::DRAG_THRESHOLD + 1));
    // The count goes on from the tap above, so the jittery touch added one press.
    EXPECT_EQ(presses_, 2);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, kTop));
}

TEST_F(ScrollViewTouch, ButtonScrolledOutOfTheViewCannotBePressed) {
    // At offset 0 the button's centre is at y 100 + 650 = 750, far above the view's top edge of
    // 400. It still exists there, so the view has to keep the touch from it.
    view_->scrollToBottom();
    const Vec2 at = buttonOnScreen();
    ASSERT_FALSE(view_->isPointInView(at));
    tap(at);
    EXPECT_EQ(presses_, 0);
}

TEST_F(ScrollViewTouch, TouchEnabledOffLeavesTheContentStill) {
    view_->setTouchEnabled(false);
    drag({200, 250}, {200, 350});
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, kTop));
    // Turning touch off stops the scrolling alone; buttons in the content still work.
    tap(buttonOnScreen());
    EXPECT_EQ(presses_, 1);
}

TEST_F(ScrollViewTouch, DragOutsideTheViewDoesNotScroll) {
    // The view ends at x 300, so this drag passes beside it.
    drag({500, 250}, {500, 350});
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, kTop));
}

TEST_F(ScrollViewTouch, TheWheelOverTheViewScrollsClampedAndNowhereElse) {
    const auto wheel = [](Vec2 at, float notches) {
        director()->getEventDispatcher()->mouseScrolled(at, notches);
    };
    // Towards the player shows what lies further down.
    wheel({200, 250}, -2);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, kTop + 2 * ScrollView::WHEEL_STEP));
    wheel({200, 250}, 1);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, kTop + ScrollView::WHEEL_STEP));
    wheel({200, 250}, 50);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, kTop));
    wheel({200, 250}, -50);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
    // The offset is 0 here and a positive turn would lower it, so an unchanged offset shows that
    // the turn was ignored. The same holds with touch off below.
    wheel({500, 250}, 3);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
    view_->setTouchEnabled(false);
    wheel({200, 250}, 3);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
}

// A window over the view (its listener takes the wheel) keeps the content still.
TEST_F(ScrollViewTouch, AListenerAboveThatTakesTheWheelKeepsItFromTheView) {
    Node* cover = picture(kView.size.width, kView.size.height, Color3B::RED);
    cover->setPosition(kView.origin);
    scene_->addChild(cover, 10);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onMouseScroll = [](Vec2, float) { return true; };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, cover);
    frame();
    // The view is at the top, where this turn would move it by two steps if the cover let it
    // through.
    director()->getEventDispatcher()->mouseScrolled({200, 250}, -2);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, kTop));
}

TEST_F(ScrollViewTouch, ContentIsDrawnInsideTheViewClip) {
    RecordingRenderer renderer;
    director()->drawScene(renderer);
    using Call = RecordingRenderer::Call;
    // The least possible is a clip push, one quad and a pop.
    ASSERT_GE(renderer.calls.size(), 3u);
    EXPECT_EQ(renderer.calls.front().kind, Call::Push);
    EXPECT_EQ(renderer.calls.front().rect, kView);
    EXPECT_EQ(renderer.calls.back().kind, Call::Pop);
    for (size_t i = 1; i + 1 < renderer.calls.size(); ++i) EXPECT_EQ(renderer.calls[i].kind, Call::Quad);
    // The content quad is placed by the offset.
    EXPECT_EQ(renderer.calls[1].rect, Rect(100, 100 + kTop, 200, kContentHeight));

    view_->setClippingToBounds(false);
    // Cleared so that the second pass is judged without the clip calls of the first.
    renderer.calls.clear();
    director()->drawScene(renderer);
    for (const auto& call : renderer.calls) EXPECT_EQ(call.kind, Call::Quad);
}
