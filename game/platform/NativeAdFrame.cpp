/*
 * Converts an ad's place in design points into device frame pixels, using the director's current
 * view.
 */
#include "game/platform/NativeAdFrame.h"

#include "engine/core/Director.h"

NativeAdFrame::View NativeAdFrame::View::fromDirector() {
    const engine::Director* director = engine::Director::getInstance();
    const float scale = director->getContentScale();
    return {director->getWinSize(), director->getVisibleOrigin(), director->getViewport(), scale, scale};
}

NativeAdFrame NativeAdFrame::of(const Placement& placement, const View& view) {
    const float originX = view.visibleOrigin.x;
    const engine::Size frame = view.frame.size;
    const float x = (placement.left - originX) / (view.design.width - 2 * originX) * frame.width;
    // Flips y from up to down: with a design height of 1000 and a frame height of 500, top 961
    // gives 500 - 480.5 = 19.5.
    const float y = frame.height - frame.height * placement.top / view.design.height;
    return {view.frame.getMinX() + x, view.frame.getMinY() + y, view.scaleX * placement.width,
            view.scaleY * placement.height};
}
