/*
 * Rates how legible each label in a node tree is. read walks the tree for candidate labels, works
 * out the colour each one is painted with, finds the colour behind it and divides the two
 * luminances; failing and describe only work on the readings it returns. The colour behind is
 * either the outline's or comes from a screenshot taken while the label is hidden, so the tree is
 * changed for a moment during a measurement. Boxes go from node space to world design points and
 * then to frame pixels.
 */
#include "engine/testing/TextContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Director.h"
#include "engine/nodes/HitTest.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItem.h"
#include "engine/testing/NodePath.h"
#include "engine/testing/ScenarioDriver.h"

namespace engine {

namespace {

// Turns an sRGB byte into linear light from 0 to 1, since luminance may only be summed from linear
// values. The darkest values take the straight part of the curve: 10 is 0.0392, under the limit,
// and gives about 0.0030, while 11 already takes the power.
float channel(uint8_t value) {
    const float c = value / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// The product is computed as int, so 255 * 255 does not overflow. 255 leaves the other factor as
// it is, and the division rounds down: 128 times 128 gives 64.
uint8_t times(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }

// The colour and opacity a node is drawn with, its cascading ancestors' taken in.
Color4B drawnWith(const Node& node) {
    Color3B colour = node.getColor();
    uint8_t opacity = node.getOpacity();
    // The walk ends at the first ancestor that does not cascade, leaving out that ancestor's
    // colour and everything above it. Opacity has a walk of its own because the two flags can
    // differ on the same node.
    for (const Node* p = node.getParent(); p && p->isCascadeColorEnabled(); p = p->getParent()) {
        colour = {times(colour.r, p->getColor().r), times(colour.g, p->getColor().g), times(colour.b, p->getColor().b)};
    }
    for (const Node* p = node.getParent(); p && p->isCascadeOpacityEnabled(); p = p->getParent()) {
        opacity = times(opacity, p->getOpacity());
    }
    return {colour, opacity};
}

// Alpha blending in whole numbers: an alpha of 255 gives the top colour and 0 the one below. A 200
// at alpha 128 over 100 gives (25600 + 12700) / 255 = 150.
Color3B over(Color4B top, Color3B below) {
    auto mix = [&](uint8_t t, uint8_t b) { return static_cast<uint8_t>((t * top.a + b * (255 - top.a)) / 255); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b)};
}

// The box in frame pixels (top left origin), cut to the visible area.
struct PixelBox {
    int left, top, right, bottom;
    // Right and bottom are exclusive. Crossed edges count as empty too, which is what pixelsOf
    // yields for a box wholly outside the visible area.
    bool empty() const { return right <= left || bottom <= top; }
};

// Design y grows upwards and frame y downwards, so the box's top comes from its largest y. With a
// visible height of 1024 from 0, a scale of 0.5 and a viewport at 0, design y 1000 lands on row
// 12.
PixelBox pixelsOf(const Rect& box) {
    const Director& director = *Director::getInstance();
    const Rect visible = director.getVisibleRect();
    const Rect viewport = director.getViewport();
    const float scale = director.getContentScale();
    const float minX = std::max(box.getMinX(), visible.getMinX()), maxX = std::min(box.getMaxX(), visible.getMaxX());
    const float minY = std::max(box.getMinY(), visible.getMinY()), maxY = std::min(box.getMaxY(), visible.getMaxY());
    auto x = [&](float design) { return static_cast<int>(std::lround(viewport.getMinX() + (design - visible.getMinX()) * scale)); };
    auto y = [&](float design) { return static_cast<int>(std::lround(viewport.getMinY() + (visible.getMaxY() - design) * scale)); };
    return {x(minX), y(maxY), x(maxX), y(minY)};
}

// The median keeps a few stray bright or dark pixels from deciding the result, as they would in a
// mean. Pixels are ranked by luminance but returned as colours, and the loops are held to the
// frame's own size. With an even count the upper middle one is taken: index 2 of 4. No pixels at
// all give black.
Color3B medianUnder(const Image& frame, const PixelBox& box) {
    std::vector<std::pair<float, Color3B>> pixels;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, frame.height); ++y) {
        for (int x = std::max(box.left, 0); x < std::min(box.right, frame.width); ++x) {
            const Color4B p = frame.at(x, y);
            const Color3B c{p.r, p.g, p.b};
            pixels.emplace_back(TextContrast::luminance(c), c);
        }
    }
    if (pixels.empty()) return Color3B::BLACK;
    auto middle = pixels.begin() + static_cast<long>(pixels.size() / 2);
    std::nth_element(pixels.begin(), middle, pixels.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return middle->second;
}

// The root of the determinant is the mean scale of the transform, which rotation does not change;
// the absolute value covers mirrored nodes. A 12 point label scaled by 2 both ways has a
// determinant of 4 and counts as 24 points.
float pointsOf(const Label& label) {
    const AffineTransform t = label.getNodeToWorldTransform();
    return label.getStyle().fontSize * std::sqrt(std::abs(t.a * t.d - t.b * t.c));
}

bool blank(const std::string& text) { return text.find_first_not_of(" \n\t") == std::string::npos; }

// The label is not const because read hides and shows it again.
struct Found {
    Label* label;
    std::string path;
};

void collect(Node& node, const std::string& path, std::vector<Found>& found) {
    // As WCAG has it, a button that cannot be pressed need not stand out.
    const auto* item = dynamic_cast<const MenuItem*>(&node);
    // Returning here drops the whole subtree, so the label inside a disabled button goes with its
    // button.
    if (!node.isVisible() || (item && !item->isEnabled())) return;
    if (auto* label = dynamic_cast<Label*>(&node)) found.push_back({label, path});
    for (Node* child : node.getChildren()) collect(*child, path + "/" + NodePath::stepOf(*child), found);
}

}  // namespace

float TextContrast::luminance(Color3B c) {
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

float TextContrast::ratio(Color3B a, Color3B b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::vector<TextContrast::Reading> TextContrast::read(Node& root, ScenarioDriver& driver) {
    std::vector<Found> found;
    collect(root, NodePath::stepOf(root), found);
    std::vector<Reading> readings;
    for (const Found& f : found) {
        Label& label = *f.label;
        const Color4B drawn = drawnWith(label);
        const Size size = label.getContentSize();
        const Rect box = label.getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
        const PixelBox pixels = pixelsOf(box);
        // Labels with nothing to measure are dropped before a frame is drawn for them. The
        // enclosing views are asked about the box's centre only.
        if (blank(label.getString()) || drawn.a == 0 || pixels.empty() ||
            !isInsideEnclosingViews(&label, box.getCentre()))
            continue;
        const TextStyle& style = label.getStyle();
        const Color4B fill{times(style.textColor.r, drawn.r), times(style.textColor.g, drawn.g),
                           times(style.textColor.b, drawn.b), times(style.textColor.a, drawn.a)};
        Color3B behind;
        if (style.outlineWidth >= OUTLINE_PIXELS) {
            const Color4B outline = style.outlineColor;
            behind = {times(outline.r, drawn.r), times(outline.g, drawn.g), times(outline.b, drawn.b)};
        } else {
            // Hidden so that its own glyphs do not enter the median. It must be shown again before
            // the next label is measured, whose backdrop may include it; true is the right value
            // to restore because collect kept visible nodes only.
            label.setVisible(false);
            behind = medianUnder(driver.screenshot(), pixels);
            label.setVisible(true);
        }
        const float needed = pointsOf(label) >= LARGE_POINTS ? NEEDED_LARGE : NEEDED;
        // The fill is blended over its backdrop first, so faint text is judged as it appears:
        // white at alpha 128 on black becomes grey 128 and reads about 5.3:1 instead of 21:1.
        readings.push_back({f.path, label.getString(), ratio(over(fill, behind), behind), needed});
    }
    return readings;
}

std::vector<TextContrast::Reading> TextContrast::failing(Node& root, ScenarioDriver& driver) {
    std::vector<Reading> readings = read(root, driver);
    // A ratio exactly equal to the need passes.
    std::erase_if(readings, [](const Reading& r) { return r.ratio >= r.needed; });
    return readings;
}

std::string TextContrast::describe(const std::vector<Reading>& readings) {
    std::string text = "texts that do not stand out:\n";
    char line[768];
    for (const Reading& r : readings) {
        std::snprintf(line, sizeof line, "  %s \"%s\" %.2f:1, needs %.1f:1\n", r.path.c_str(), r.text.c_str(), r.ratio,
                      r.needed);
        text += line;
    }
    return text;
}

}  // namespace engine
