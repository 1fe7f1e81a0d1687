/*
 * Draws a rectangular part of a sprite's picture, chosen by the percentage. The setters only clamp
 * and store; getRevealedRect works the part out afresh, one axis at a time, and draw maps it both
 * to texels and to this node's space. The sprite is not added as a child: it supplies texture,
 * colour, blend mode and mirroring.
 */
#include "engine/nodes/ProgressTimer.h"

#include <algorithm>

namespace engine {

namespace {

// One axis of the revealed part: [min, max] within [0, 1].
std::pair<float, float> revealed(float midpoint, float rate, float alpha) {
    // Half the revealed extent. Midpoint 0, rate 1 and alpha 0.4 give 0.2, so the range -0.2..0.2
    // is then shifted to 0..0.4. Rate 0 gives 0.5, the whole axis at any percentage.
    const float half = ((1 - rate) + alpha * rate) / 2;
    float low = midpoint - half, high = midpoint + half;
    // A part that sticks out is shifted back rather than cut, so its length still matches the
    // percentage.
    if (low < 0) {
        high -= low;
        low = 0;
    }
    if (high > 1) {
        low -= high - 1;
        high = 1;
    }
    // The extent is at most 1, so only rounding could leave `low` below zero here.
    return {std::max(0.0f, low), high};
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) { return createRef<ProgressTimer>(sprite); }

bool ProgressTimer::init(Sprite* sprite) {
    // The other methods use sprite_ without testing it and rely on this check.
    if (!sprite) return false;
    sprite_ = sprite;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressTimer::addDumpProperties(ValueMap& properties) const {
    properties["picture"] = sprite_->getPictureName();
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    rate_ = {std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f)};
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

Rect ProgressTimer::getRevealedRect() const {
    const float alpha = percentage_ / 100;
    const auto [x0, x1] = revealed(midpoint_.x, rate_.x, alpha);
    const auto [y0, y1] = revealed(midpoint_.y, rate_.y, alpha);
    return {x0, y0, x1 - x0, y1 - y0};
}

void ProgressTimer::draw(const DrawContext& context) {
    const Rect part = getRevealedRect();
    const Size& size = getContentSize();
    if (sprite_->isPictureMissing() || part.size.width <= 0 || part.size.height <= 0) return;
    // The same part of the picture, mirrored when the sprite is; texel rows run downwards.
    const Rect& texels = sprite_->getTextureRect();
    // A part covering x 0 to 0.4 of a mirrored sprite reads texels from 1 - 0.4 = 0.6 to 1.
    // Unmirrored, the bottom quarter (y 0 to 0.25) starts at v = 0.75, as rows count from the top.
    const float u = sprite_->isFlippedX() ? 1 - part.getMaxX() : part.getMinX();
    const float v = sprite_->isFlippedY() ? part.getMinY() : 1 - part.getMaxY();
    QuadCommand quad;
    quad.texture = sprite_->getTexture();
    quad.source = {texels.origin.x + u * texels.size.width, texels.origin.y + v * texels.size.height,
                   part.size.width * texels.size.width, part.size.height * texels.size.height};
    quad.size = {part.size.width * size.width, part.size.height * size.height};
    quad.transform =
        context.transform * AffineTransform::translation({part.getMinX() * size.width, part.getMinY() * size.height});
    quad.color = Color4B(context.color, context.opacity) * Color4B(sprite_->getColor(), sprite_->getOpacity());
    quad.blend = sprite_->getBlendMode();
    quad.flipX = sprite_->isFlippedX();
    quad.flipY = sprite_->isFlippedY();
    quad.gray = sprite_->isGray();
    context.renderer.drawQuad(quad);
}

}  // namespace engine
