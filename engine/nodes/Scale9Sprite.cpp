/*
 * Draws a rectangle of a texture as a grid of three by three quads. Both init functions end in
 * show, which stores the source, then sets the inner rectangle and the content size. draw works
 * out source and destination spans from these on each call, so a changed content size or inner
 * rectangle needs no further step.
 */
#include "engine/nodes/Scale9Sprite.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"

namespace engine {

namespace {

// The three spans of one axis: [start, start + first), the middle, the rest up to `total`.
struct Spans {
    // Index 0 is the left or top piece, 1 the middle, 2 the right or bottom.
    std::array<float, 3> size;
    std::array<float, 3> start;
};

// Sizes 10, 20 and 5 start at 0, 10 and 30.
Spans spans(float first, float middle, float last) {
    return {{first, middle, last}, {0, first, first + middle}};
}

// Destination spans: the ends keep their size (shrunk together when they do not fit),
// the middle takes the rest.
Spans stretched(const Spans& source, float total) {
    // Ends of 10 and 30 in a total of 100 stay as they are and leave 60 for the middle. In a total
    // of 20 they shrink by 0.5 to 5 and 15, and the middle gets 0.
    const float ends = source.size[0] + source.size[2];
    const float shrink = ends > total && ends > 0 ? total / ends : 1;
    const float first = source.size[0] * shrink, last = source.size[2] * shrink;
    // The max keeps rounding from giving the middle a slightly negative size.
    return spans(first, std::max(0.0f, total - first - last), last);
}

}  // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    return createRef<Scale9Sprite>(file, rect, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return createRef<Scale9Sprite>(frame, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name), capInsets);
}

bool Scale9Sprite::init(const std::string& file, const Rect& rect, const Rect& capInsets) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    // One empty side is enough to ask for the whole picture. Without a texture there is no size to
    // take, so the given rectangle is kept.
    const bool whole = rect.size.width <= 0 || rect.size.height <= 0;
    return show(texture, whole && texture ? Rect({0, 0}, texture->getContentSize()) : rect, capInsets, file);
}

bool Scale9Sprite::init(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return show(nullptr, Rect(), capInsets, "");
    return show(frame->getTexture(), frame->getRect(), capInsets, frame->getName());
}

// A missing picture still makes a node (it lays out, draws nothing): the loader has
// logged why.
bool Scale9Sprite::show(Texture* texture, const Rect& rect, const Rect& capInsets, const std::string& picture) {
    setAnchorPoint({0.5f, 0.5f});
    texture_ = texture;
    rect_ = rect;
    picture_ = picture;
    // Must come after rect_ and picture_ are set: the insets are checked against the first, and
    // the log message names the second.
    setCapInsets(capInsets);
    // The node starts at the size of its source, so nothing is stretched until another size is
    // set.
    setContentSize(rect.size);
    return true;
}

void Scale9Sprite::addDumpProperties(ValueMap& properties) const { properties["picture"] = picture_; }

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    const Size& size = rect_.size;
    // Both sides must be empty to get the thirds: a 30 by 60 source gives (10, 20, 10, 20). If
    // only one side is empty the rectangle goes through the check below, and draw skips the empty
    // middle row or column.
    if (capInsets.size.width <= 0 && capInsets.size.height <= 0) {
        capInsets_ = {size.width / 3, size.height / 3, size.width / 3, size.height / 3};
        return;
    }
    const Rect whole({0, 0}, size);
    if (!whole.containsPoint(capInsets.origin) || capInsets.getMaxX() > size.width ||
        capInsets.getMaxY() > size.height) {
        log("Scale9Sprite: inner rectangle (%g, %g, %g, %g) outside \"%s\"; using the middle third",
            capInsets.origin.x, capInsets.origin.y, capInsets.size.width, capInsets.size.height, picture_.c_str());
        // The empty rectangle takes the branch above, so this calls itself only once.
        setCapInsets(Rect());
        return;
    }
    capInsets_ = capInsets;
}

void Scale9Sprite::draw(const DrawContext& context) {
    if (!texture_) return;
    const Rect& inner = capInsets_;
    // Source rows run from the top of the picture, destination rows from the bottom.
    const Spans srcX = spans(inner.getMinX(), inner.size.width, rect_.size.width - inner.getMaxX());
    const Spans srcY = spans(inner.getMinY(), inner.size.height, rect_.size.height - inner.getMaxY());
    const Spans dstX = stretched(srcX, getContentSize().width);
    const Spans dstY = stretched(srcY, getContentSize().height);
    QuadCommand quad;
    quad.texture = texture_.get();
    quad.color = Color4B(context.color, context.opacity);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            quad.size = {dstX.size[column], dstY.size[row]};
            // Skips pieces with no area on either side; an inner rectangle starting at x = 0, for
            // example, has no left column.
            if (quad.size.width <= 0 || quad.size.height <= 0 || srcX.size[column] <= 0 || srcY.size[row] <= 0) continue;
            quad.source = {rect_.origin.x + srcX.start[column], rect_.origin.y + srcY.start[row], srcX.size[column],
                           srcY.size[row]};
            // Turns a distance from the top into a lower edge: in a height of 100, a top row of 10
            // gives 100 - 0 - 10 = 90.
            const float bottom = getContentSize().height - dstY.start[row] - dstY.size[row];
            quad.transform = context.transform * AffineTransform::translation({dstX.start[column], bottom});
            context.renderer.drawQuad(quad);
        }
    }
}

}  // namespace engine
