#pragma once

#include "engine/media/FontRasterizer.h"
#include "engine/media/Image.h"
#include "engine/media/TextLayout.h"

namespace engine {

// Paints laid-out text: the halo, then each line's outline, then its fill on top.
class TextPainter {
public:
    // An image of the layout's size; empty when the layout is.
    static Image paint(const TextStyle& style, const TextLayout& layout, FontRasterizer& rasterizer);
};

}  // namespace engine
