/*
 * Gives out the rasterizer set by setInstance while there is one, otherwise the backend's, which
 * is made on first need and then kept.
 */
#include "engine/media/FontRasterizer.h"

namespace engine {

namespace {
FontRasterizer* replacement = nullptr;
}  // namespace

FontRasterizer& FontRasterizer::getInstance() {
    if (replacement) return *replacement;
    static const std::unique_ptr<FontRasterizer> system = createSystemFontRasterizer();
    return *system;
}

void FontRasterizer::setInstance(FontRasterizer* rasterizer) { replacement = rasterizer; }

}  // namespace engine
