#pragma once

#include "engine/core/Geometry.h"

// Where a native ad sits on the device, in frame pixels with y down from the top: the
// ad networks place their views over the engine's view in those units.
struct NativeAdFrame {
    // A placement in design points: left edge, top edge (y up), width and height.
    struct Placement {
        float left, top, width, height;
    };
    // What the arithmetic needs of the view.
    struct View {
        engine::Size design;
        engine::Vec2 visibleOrigin;
        engine::Rect frame;    // where the visible area lands in the frame (outside is letterbox)
        float scaleX, scaleY;  // frame pixels per design point
        static View fromDirector();
    };

    static constexpr Placement TITLE{228, 961, 158, 95};
    static constexpr Placement SETTING{166, 362, 218, 131};
    static constexpr Placement RESULT{234, 600, 300, 180};

    // x follows the visible crop left and right; y is measured on the whole design
    // height, as the phone's host expects; a letterbox band shifts both.
    static NativeAdFrame of(const Placement& placement, const View& view);

    float x, y, width, height;
};
