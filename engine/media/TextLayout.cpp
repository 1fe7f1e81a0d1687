#include "engine/media/TextLayout.h"

#include <cmath>

namespace engine {

namespace {

int alignedX(TextHAlignment alignment, int boxWidth, int lineWidth) {
    switch (alignment) {
        case TextHAlignment::CENTER: return (boxWidth - lineWidth) / 2;
        case TextHAlignment::RIGHT: return boxWidth - lineWidth;
        case TextHAlignment::LEFT: break;
    }
    return 0;
}

}  // namespace

std::optional<TextLayout> TextLayout::build(const TextStyle& style, const std::string& text,
                                            FontRasterizer& rasterizer, const LineBreaker::Offsets* breaks) {
    const std::optional<FontMetrics> metrics = rasterizer.metrics(style.fillFace());
    if (!metrics) return std::nullopt;
    TextLayout layout;
    if (text.empty()) return layout;

    const int pad = style.padding();
    const FontFace face = style.fillFace();
    const auto measure = [&](const std::string& line) { return static_cast<float>(rasterizer.measure(face, line)); };
    const float boxWidth = style.dimensions.width > 0 ? style.dimensions.width : style.wrapWidth;
    const float wrapAt = boxWidth > 0 ? std::max(1.0f, boxWidth - 2 * pad) : 0;
    const std::vector<std::string> lines = LineBreaker::breakLines(text, wrapAt, measure, breaks);

    std::vector<int> widths;
    int widest = 0;
    for (const std::string& line : lines) {
        widths.push_back(rasterizer.measure(face, line) + 2 * pad);
        widest = std::max(widest, widths.back());
    }
    const int width = style.dimensions.width > 0 ? static_cast<int>(std::ceil(style.dimensions.width)) : widest;
    const int step = style.lineHeight > 0 ? static_cast<int>(std::lround(style.lineHeight)) : metrics->lineSkip;
    for (size_t i = 0; i < lines.size(); ++i) {
        layout.lines_.push_back({lines[i], alignedX(style.alignment, width, widths[i]), static_cast<int>(i) * step});
    }
    const int height = static_cast<int>(lines.size() - 1) * step + metrics->height + 2 * pad;
    layout.size_ = {static_cast<float>(width),
                    style.dimensions.height > 0 ? style.dimensions.height : static_cast<float>(height)};
    return layout;
}

}  // namespace engine
