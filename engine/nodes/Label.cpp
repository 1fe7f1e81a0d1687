/*
 * Shows a text by laying it out at once and painting it late. A setter that can change the lines
 * or the box runs relayout, which refreshes the content size immediately and marks the texture
 * stale. The next draw paints the texture if it is stale or the screen scale has changed, then
 * submits it as one quad in design units. Layout is therefore kept at design scale, and only the
 * painted copy is larger.
 */
#include "engine/nodes/Label.h"

#include <cmath>
#include <set>

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/media/PhraseBreaks.h"
#include "engine/media/TextPainter.h"

namespace engine {

namespace {

// Every missing font is reported once, however many labels ask for it.
std::string resolveFont(const std::string& name) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    static std::set<std::string> reported;
    if (path.empty() && reported.insert(name).second) log("Label: font \"%s\" not found", name.c_str());
    return path;
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment) {
    return createRef<Label>(text, fontFile, fontSize, dimensions, hAlignment);
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                            float maxLineWidth) {
    return createRef<Label>(config, text, hAlignment, maxLineWidth);
}

bool Label::init(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                 TextHAlignment hAlignment) {
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    style_.fontFile = resolveFont(fontFile);
    // Rounded to whole pixels and at least 1: 11.5 becomes 12, and 0 becomes 1.
    style_.fontSize = std::max(1, static_cast<int>(std::lround(fontSize)));
    style_.dimensions = dimensions;
    style_.alignment = hAlignment;
    relayout();
    return true;
}

bool Label::init(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment, float maxLineWidth) {
    // Outline and wrap width are set first, because the other init lays the text out at its end.
    style_.outlineWidth = std::max(0, config.outlineSize);
    style_.wrapWidth = maxLineWidth;
    return init(text, config.fontFilePath, config.fontSize, Size(), hAlignment);
}

void Label::addDumpProperties(ValueMap& properties) const { properties["text"] = text_; }

std::vector<std::string> Label::getLineTexts() const {
    std::vector<std::string> texts;
    if (layout_) {
        for (const TextLine& line : layout_->getLines()) texts.push_back(line.text);
    }
    return texts;
}

void Label::setString(const std::string& text) {
    // Setting the same text again costs neither a layout nor a repaint.
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setTextColor(const Color4B& color) {
    if (color == style_.textColor) return;
    style_.textColor = color;
    // Colour moves no glyph, so the layout stays and only the texture is painted again.
    textureDirty_ = true;
}

void Label::enableOutline(const Color4B& color, int width) {
    style_.outlineColor = color;
    style_.outlineWidth = std::max(0, width);
    // The outline is part of each line's padding, so the box changes size and a repaint alone
    // would not do.
    relayout();
}

void Label::enableGlow(const Color4B& color) {
    style_.glow = true;
    style_.glowColor = color;
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    style_.alignment = alignment;
    relayout();
}

void Label::setLineHeight(float height) {
    style_.lineHeight = height;
    relayout();
}

float Label::getLineHeight() const {
    if (style_.lineHeight > 0) return style_.lineHeight;
    // Asks the font itself, so this works for an empty text as well; 0 means the font gave no
    // metrics.
    const auto metrics = FontRasterizer::getInstance().metrics(style_.fillFace());
    return metrics ? static_cast<float>(metrics->lineSkip) : 0;
}

void Label::setDimensions(float width, float height) {
    style_.dimensions = {width, height};
    relayout();
}

void Label::setMaxLineWidth(float width) {
    style_.wrapWidth = width;
    relayout();
}

void Label::relayout() {
    // Without a usable font the label has no layout, its content size falls to zero and draw shows
    // nothing.
    layout_.reset();
    if (!style_.fontFile.empty()) {
        layout_ = TextLayout::build(style_, text_, FontRasterizer::getInstance(), PhraseBreaks::shared().find(text_));
    }
    setContentSize(layout_ ? layout_->getSize() : Size());
    textureDirty_ = true;
}

// A frame that enlarges the design gets labels painted at its scale (in quarter steps, so
// a resize repaints seldom), sharp rather than stretched; a smaller one the design's size.
float Label::rasterScale() {
    // A scale of 1.3 gives ceil(5.2) / 4 = 1.5, so any scale above 1.25 and up to 1.5 shares one
    // texture.
    const float scale = Director::getInstance()->getContentScale();
    return scale <= 1 ? 1 : std::ceil(scale * 4) / 4;
}

RefPtr<Texture> Label::paintAt(float scale) const {
    FontRasterizer& rasterizer = FontRasterizer::getInstance();
    // Relies on layout_ being set, which draw checks before it calls this.
    if (scale == 1) return Texture::create(TextPainter::paint(style_, *layout_, rasterizer));
    TextStyle large = style_;
    large.fontSize = static_cast<int>(std::lround(static_cast<float>(style_.fontSize) * scale));
    large.outlineWidth = static_cast<int>(std::lround(static_cast<float>(style_.outlineWidth) * scale));
    large.lineHeight = style_.lineHeight * scale;
    large.dimensions = {style_.dimensions.width * scale, style_.dimensions.height * scale};
    // Glyph widths do not grow exactly with the font size, so wrapping again at the larger size
    // could break lines elsewhere than the layout that set the content size.
    large.wrapWidth = 0;  // the design's lines, not new ones
    std::string lines;
    for (const TextLine& line : layout_->getLines())
        lines += (&line == &layout_->getLines().front() ? "" : "\n") + line.text;
    // No phrase breaks are passed, since the lines are already joined with "\n" where they break.
    const std::optional<TextLayout> layout = TextLayout::build(large, lines, rasterizer);
    return layout ? Texture::create(TextPainter::paint(large, *layout, rasterizer)) : nullptr;
}

void Label::draw(const DrawContext& context) {
    if (!layout_) return;
    const float scale = rasterScale();
    if (textureDirty_ || scale != textureScale_) {
        texture_ = paintAt(scale);
        textureScale_ = scale;
        // Cleared even when painting gave no texture, so a failure is not repeated each frame but
        // waits for the next change of text, style or scale.
        textureDirty_ = false;
    }
    if (!texture_) return;
    QuadCommand quad;
    quad.texture = texture_.get();
    quad.source = {0, 0, static_cast<float>(texture_->getPixelsWide()), static_cast<float>(texture_->getPixelsHigh())};
    // Back to design units: a texture 300 pixels wide painted at scale 1.5 is drawn 200 wide.
    quad.size = {quad.source.size.width / scale, quad.source.size.height / scale};
    quad.transform = context.transform;
    quad.color = Color4B(context.color, context.opacity);
    context.renderer.drawQuad(quad);
}

}  // namespace engine
