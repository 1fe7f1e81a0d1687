#include "game/platform/NativeAdFrame.h"

#include "engine/core/Director.h"

NativeAdFrame::View NativeAdFrame::View::fromDirector() {
    const engine::Director* director = engine::Director::getInstance();
    const float scale = director->getContentScale();
    return {director->getWinSize(), director->getVisibleOrigin(), director->getFrameSize(), scale, scale};
}

NativeAdFrame NativeAdFrame::of(const Placement& placement, const View& view) {
    const float originX = view.visibleOrigin.x;
    const float x = (placement.left - originX) / (view.design.width - 2 * originX) * view.frame.width;
    const float y = view.frame.height - view.frame.height * placement.top / view.design.height;
    return {x, y, view.scaleX * placement.width, view.scaleY * placement.height};
}
