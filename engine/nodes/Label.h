#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/media/TextLayout.h"
#include "engine/media/Texture.h"

namespace engine {

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;
    int outlineSize = 0;  // a black outline of this width
    TTFConfig(std::string path = "", float size = 12, int outline = 0)
        : fontFilePath(std::move(path)), fontSize(size), outlineSize(outline) {}
};

// A TrueType label. The text is laid out at once on every change (so the content size is
// right straight away) and painted into a texture once, at the next drawing (at the
// frame's scale where the frame enlarges the design, so it stays sharp); colour and
// opacity of the node tint that texture when it is drawn. A font that cannot be found
// leaves the label empty. A wrapped text that PhraseBreaks knows breaks between its phrases.
class Label : public Node {
public:
    // `fontFile` is found through FileUtils. A non-zero dimensions width fixes the box and
    // wraps in it; a non-zero height fixes the box's height.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::LEFT);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0);
    bool init(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
              TextHAlignment hAlignment);
    bool init(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment, float maxLineWidth);

    const char* getClassName() const override { return "Label"; }
    void addDumpProperties(ValueMap& properties) const override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(const Color4B& color);
    // Font, colours, outline and glow as set.
    const TextStyle& getStyle() const { return style_; }
    void enableOutline(const Color4B& color, int width);
    // A soft halo of this colour behind the glyphs.
    void enableGlow(const Color4B& color);
    void setHorizontalAlignment(TextHAlignment alignment);
    // Baseline to baseline, in points.
    void setLineHeight(float height);
    float getLineHeight() const;
    // Fixes the box's width and wraps the text in it.
    void setWidth(float width) { setDimensions(width, style_.dimensions.height); }
    void setDimensions(float width, float height);
    // Wraps the text at this width; the box keeps the width of the longest line.
    void setMaxLineWidth(float width);
    int getStringNumLines() const { return layout_ ? static_cast<int>(layout_->getLines().size()) : 0; }
    // The text as it is broken into lines.
    std::vector<std::string> getLineTexts() const;

    void draw(const DrawContext& context) override;

private:
    void relayout();
    // The label's picture made `scale` times its design size: the same lines, a larger font.
    RefPtr<Texture> paintAt(float scale) const;
    static float rasterScale();

    std::string text_;
    TextStyle style_;
    std::optional<TextLayout> layout_;
    RefPtr<Texture> texture_;
    bool textureDirty_ = true;
    float textureScale_ = 1;  // the picture's pixels per design point
};

}  // namespace engine
