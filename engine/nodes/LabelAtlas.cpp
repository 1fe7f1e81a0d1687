/*
 * Draws a string as a row of equal cells taken from one shared picture. init loads the picture
 * through TextureCache and stores the cell size, and setString derives the content size from it.
 * draw asks cellOf for each character's place in the picture and sends one quad for each character
 * found.
 */
#include "engine/nodes/LabelAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/media/TextureCache.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startCharMap) {
    return createRef<LabelAtlas>(text, charMapFile, itemWidth, itemHeight, startCharMap);
}

bool LabelAtlas::init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                      int startCharMap) {
    setAnchorPoint({0.5f, 0.5f});
    // Bad sizes are logged but do not fail init: they are clamped to 0 below, and cellOf then
    // finds no cells.
    if (itemWidth <= 0 || itemHeight <= 0) {
        log("LabelAtlas: cells of %d x %d in \"%s\" are empty", itemWidth, itemHeight, charMapFile.c_str());
    }
    texture_ = TextureCache::getInstance()->addImage(charMapFile);
    itemWidth_ = std::max(0, itemWidth);
    itemHeight_ = std::max(0, itemHeight);
    startCharMap_ = startCharMap;
    // Comes after the cell size is stored, since the content size is worked out from it.
    setString(text);
    return true;
}

void LabelAtlas::addDumpProperties(ValueMap& properties) const { properties["text"] = text_; }

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    // The length counts bytes, so a character of several UTF-8 bytes takes several cells.
    setContentSize({static_cast<float>(itemWidth_ * static_cast<int>(text_.size())), static_cast<float>(itemHeight_)});
}

bool LabelAtlas::cellOf(unsigned char character, Rect& cell) const {
    // Covers a picture that failed to load and keeps the divisions below from dividing by zero.
    if (!texture_ || itemWidth_ == 0 || itemHeight_ == 0) return false;
    const int columns = texture_->getPixelsWide() / itemWidth_;
    const int rows = texture_->getPixelsHigh() / itemHeight_;
    // With start 48, 5 columns and cells of 10 x 12, character 55 has index 7: column 2, row 1, so
    // the cell begins at (20, 12).
    const int index = character - startCharMap_;
    if (index < 0 || index >= columns * rows) return false;
    cell = Rect(static_cast<float>(index % columns * itemWidth_), static_cast<float>(index / columns * itemHeight_),
                static_cast<float>(itemWidth_), static_cast<float>(itemHeight_));
    return true;
}

void LabelAtlas::draw(const DrawContext& context) {
    QuadCommand quad;
    quad.texture = texture_.get();
    quad.size = {static_cast<float>(itemWidth_), static_cast<float>(itemHeight_)};
    quad.color = Color4B(context.color, context.opacity);
    for (size_t i = 0; i < text_.size(); ++i) {
        if (!cellOf(static_cast<unsigned char>(text_[i]), quad.source)) continue;
        // The offset comes from the position in the text, not from the quads drawn, so a skipped
        // character leaves a gap.
        quad.transform = context.transform * AffineTransform::translation({static_cast<float>(i) * quad.size.width, 0});
        context.renderer.drawQuad(quad);
    }
}

}  // namespace engine
