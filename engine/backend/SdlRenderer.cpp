/*
 * Turns quads, triangles and clip rectangles given in design points into SDL draw calls in frame
 * pixels. beginFrame must come first in each frame, as it sets the view and viewport that the
 * later calls use. A quad is mapped to a corner and two edge vectors, and their shape decides
 * between a filled rectangle, a rotated copy and raw triangles. Pictures are uploaded on first use
 * and kept by texture id and greyness until the Texture's destroy notice drops them.
 */
#include "engine/backend/SdlRenderer.h"

#include <cmath>
#include <numbers>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/media/TextLayout.h"
#include "engine/media/Texture.h"

namespace engine {

namespace {

SDL_FPoint operator+(SDL_FPoint a, SDL_FPoint b) { return {a.x + b.x, a.y + b.y}; }
SDL_FPoint operator-(SDL_FPoint a, SDL_FPoint b) { return {a.x - b.x, a.y - b.y}; }
SDL_FPoint operator*(SDL_FPoint a, float s) { return {a.x * s, a.y * s}; }
float dot(SDL_FPoint a, SDL_FPoint b) { return a.x * b.x + a.y * b.y; }
float length(SDL_FPoint a) { return std::sqrt(dot(a, a)); }

// Skew (a non-uniform scale inside a rotation) leaves the edges no longer perpendicular.
bool isRectangle(SDL_FPoint across, SDL_FPoint down) {
    // The dot product is both lengths times the cosine of the angle, so this accepts a cosine up
    // to 0.0001 whatever the quad's size.
    return std::fabs(dot(across, down)) <= 1e-4f * length(across) * length(down);
}

bool isAxisAligned(SDL_FPoint across, SDL_FPoint down) {
    constexpr float eps = 1e-3f;
    // The second case is a quarter turn, where the top edge runs vertically on screen.
    return (std::fabs(across.y) < eps && std::fabs(down.x) < eps) ||
           (std::fabs(across.x) < eps && std::fabs(down.y) < eps);
}

// Whole-pixel edges: SDL cuts a float rectangle's position and size down separately, which
// leaves a one-pixel seam between quads that share an edge (the pieces of a nine-slice).
SDL_FRect snapped(const SDL_FRect& r) {
    // Edges are rounded, not widths: pieces at 0 and 10.4, each 10.4 wide, become 0 to 10 and 10
    // to 21, so they still meet.
    const float x0 = std::round(r.x), y0 = std::round(r.y);
    return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

// Right angles exactly, so the software rotator takes its lossless path.
double snappedDegrees(double degrees) {
    // 89.9995 becomes 90, while 45 is far from any quarter turn and stays as it is.
    const double quarter = std::round(degrees / 90) * 90;
    return std::fabs(degrees - quarter) < 1e-3 ? quarter : degrees;
}

SDL_BlendMode sdlBlend(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Color sdlColor(Color4B c) { return {c.r, c.g, c.b, c.a}; }

// An empty source stands for the whole picture.
SDL_Rect sourceRect(const QuadCommand& quad) {
    const Rect& s = quad.source;
    if (s.size.width <= 0 || s.size.height <= 0) {
        return {0, 0, quad.texture->getPixelsWide(), quad.texture->getPixelsHigh()};
    }
    const int x = static_cast<int>(std::lround(s.getMinX()));
    const int y = static_cast<int>(std::lround(s.getMinY()));
    // The size is the difference of the rounded edges, so neighbouring regions of a picture
    // neither overlap nor leave a gap.
    return {x, y, static_cast<int>(std::lround(s.getMaxX())) - x, static_cast<int>(std::lround(s.getMaxY())) - y};
}

Image grayCopy(const Image& image) {
    Image gray = image;
    for (size_t i = 0; i + 3 < gray.pixels.size(); i += 4) {
        uint8_t* p = &gray.pixels[i];
        // The weights add up to 1000, so white stays 255 and pure red becomes 76. Alpha is left
        // alone.
        const auto luminance = static_cast<uint8_t>((299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000);
        p[0] = p[1] = p[2] = luminance;
    }
    return gray;
}

// Whole pixels, rounding each edge.
SDL_Rect pixelRect(const Rect& box) {
    const int x0 = static_cast<int>(std::lround(box.getMinX())), y0 = static_cast<int>(std::lround(box.getMinY()));
    const int x1 = static_cast<int>(std::lround(box.getMaxX())), y1 = static_cast<int>(std::lround(box.getMaxY()));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    // The callback holds this object's address, so the destructor has to remove it.
    destroyObserver_ = Texture::addDestroyObserver([this](uint64_t id) { forget(id); });
    // Labels never paint a texture this renderer cannot take (0: no limit given).
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
        TextLayout::limitSide(std::min(info.max_texture_width, info.max_texture_height));
    beginFrame();
}

SdlRenderer::~SdlRenderer() {
    Texture::removeDestroyObserver(destroyObserver_);
    // Textures go before the renderer, because SDL_DestroyRenderer frees those that remain and
    // their pointers would then be dangling. Null entries are failed uploads.
    for (auto& [key, texture] : textures_) {
        if (texture) SDL_DestroyTexture(texture);
    }
    SDL_DestroyRenderer(renderer_);
}

void SdlRenderer::beginFrame() {
    const Director* director = Director::getInstance();
    // With scale 2, visible origin (10, 20) and a viewport from x 0 down to y 960, the point (10,
    // 20) lands on pixel (0, 960), the bottom left corner of the viewport.
    const float scale = director->getContentScale();
    const Vec2 origin = director->getVisibleOrigin();
    const Rect shown = director->getViewport();
    // y up in design, y down in pixels.
    view_ = {scale, 0, 0, -scale, shown.getMinX() - scale * origin.x, shown.getMaxY() + scale * origin.y};
    viewport_ = pixelRect(shown);
    // Clips left over from an unbalanced earlier frame must not limit this one.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Scene* scene = director->getRunningScene();
    const Color3B edge = scene ? scene->getEdgeColor() : Color3B::BLACK;
    // The clear covers the whole frame, including any bands outside the viewport; the viewport
    // clip is applied only afterwards.
    SDL_SetRenderDrawColor(renderer_, edge.r, edge.g, edge.b, 255);
    SDL_RenderClear(renderer_);
    applyClip();
}

SDL_FPoint SdlRenderer::toPixel(Vec2 point) const {
    const Vec2 p = view_.apply(point);
    return {p.x, p.y};
}

SdlRenderer::PixelQuad SdlRenderer::toPixels(const QuadCommand& quad) const {
    // The quad's own transform applies first, then the view.
    const AffineTransform toFrame = view_ * quad.transform;
    const auto map = [&](float x, float y) {
        const Vec2 p = toFrame.apply({x, y});
        return SDL_FPoint{p.x, p.y};
    };
    const float w = quad.size.width, h = quad.size.height;
    // Node space is y up; the picture's first row is its top edge.
    PixelQuad pixels{map(0, h), map(w, h) - map(0, h), map(0, 0) - map(0, h)};
    // A flip moves the origin to the opposite corner and reverses the edge, so the same area is
    // covered: origin (10, 10) with across (50, 0) becomes (60, 10) with (-50, 0).
    if (quad.flipX) {
        pixels.origin = pixels.origin + pixels.across;
        pixels.across = pixels.across * -1;
    }
    if (quad.flipY) {
        pixels.origin = pixels.origin + pixels.down;
        pixels.down = pixels.down * -1;
    }
    return pixels;
}

void SdlRenderer::drawQuad(const QuadCommand& quad) {
    if (quad.color.a == 0 || quad.size.width <= 0 || quad.size.height <= 0) return;
    const PixelQuad pixels = toPixels(quad);
    if (!quad.texture) {
        fillSolid(pixels, quad);
        return;
    }
    SDL_Texture* texture = deviceTexture(*quad.texture, quad.gray);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, sdlBlend(quad.blend));
    const SDL_Rect source = sourceRect(quad);
    // SDL's rotated copy can turn and mirror a rectangle but not shear it, so a skewed quad is
    // drawn as two triangles.
    if (isRectangle(pixels.across, pixels.down)) {
        // Colour and alpha mods stay on the cached texture, which other quads share, so they are
        // set anew for each copy.
        SDL_SetTextureColorMod(texture, quad.color.r, quad.color.g, quad.color.b);
        SDL_SetTextureAlphaMod(texture, quad.color.a);
        copyRectangle(texture, source, pixels);
    } else {
        copyGeometry(texture, source, pixels, quad.color);
    }
}

void SdlRenderer::fillSolid(const PixelQuad& quad, const QuadCommand& command) {
    SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(command.blend));
    // SDL_RenderFillRectF cannot rotate, so a turned solid quad goes through the triangle path,
    // which without a texture uses the draw blend mode set above.
    if (!isAxisAligned(quad.across, quad.down)) {
        copyGeometry(nullptr, {}, quad, command.color);
        return;
    }
    const SDL_FPoint far = quad.origin + quad.across + quad.down;
    // A flipped or turned quad can have edges pointing left or up, hence the minimum and the
    // absolute size.
    const SDL_FRect box = snapped({std::fmin(quad.origin.x, far.x), std::fmin(quad.origin.y, far.y),
                                   std::fabs(far.x - quad.origin.x), std::fabs(far.y - quad.origin.y)});
    const Color4B c = command.color;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &box);
}

void SdlRenderer::copyRectangle(SDL_Texture* texture, const SDL_Rect& source, const PixelQuad& quad) {
    const float w = length(quad.across), h = length(quad.down);
    // With y pointing down a positive angle is clockwise, which is also how SDL turns.
    const double degrees = snappedDegrees(std::atan2(quad.across.y, quad.across.x) * 180 / std::numbers::pi);
    // After turning the top edge into place, the left edge points down or (mirrored) up.
    const SDL_FPoint turnedDown{-quad.across.y, quad.across.x};
    // A horizontal flip is covered too: across (-50, 0) gives 180 degrees and turnedDown (0, -50),
    // which opposes down (0, 30), and a half turn plus a vertical flip is a horizontal mirror.
    const auto flip = dot(turnedDown, quad.down) < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    // SDL turns the target about its middle when given no centre, so the unrotated box is placed
    // around the quad's centre.
    const SDL_FPoint centre = quad.origin + (quad.across + quad.down) * 0.5f;
    SDL_FRect target{centre.x - w / 2, centre.y - h / 2, w, h};
    // Upright or upside down, the target is the footprint on screen.
    if (std::fmod(degrees, 180) == 0) target = snapped(target);
    SDL_RenderCopyExF(renderer_, texture, &source, &target, degrees, nullptr, flip);
}

void SdlRenderer::copyGeometry(SDL_Texture* texture, const SDL_Rect& source, const PixelQuad& quad,
                               Color4B color) {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    if (texture) {
        int tw = 1, th = 1;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        // Texture coordinates are fractions of the full picture: a source at x 32, 32 wide, in a
        // 128 pixel texture spans 0.25 to 0.5.
        u0 = static_cast<float>(source.x) / tw;
        v0 = static_cast<float>(source.y) / th;
        u1 = static_cast<float>(source.x + source.w) / tw;
        v1 = static_cast<float>(source.y + source.h) / th;
    }
    // Geometry ignores the texture's colour and alpha mods: the vertices carry the tint.
    const SDL_Color c = sdlColor(color);
    const SDL_Vertex corners[4] = {{quad.origin, c, {u0, v0}},
                                   {quad.origin + quad.across, c, {u1, v0}},
                                   {quad.origin + quad.down, c, {u0, v1}},
                                   {quad.origin + quad.across + quad.down, c, {u1, v1}}};
    // Both triangles share the diagonal between corners 1 and 2, the top right and bottom left.
    const int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(renderer_, texture, corners, 4, indices, 6);
}

void SdlRenderer::drawTriangles(const std::vector<Vertex>& vertices) {
    if (vertices.size() < 3) return;
    std::vector<SDL_Vertex> points;
    // Leftover vertices that do not fill a triangle are dropped: 8 vertices draw 2 triangles.
    const size_t count = vertices.size() - vertices.size() % 3;
    points.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        points.push_back({toPixel(vertices[i].position), sdlColor(vertices[i].color), {0, 0}});
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, points.data(), static_cast<int>(points.size()), nullptr, 0);
}

SDL_Texture* SdlRenderer::deviceTexture(const Texture& texture, bool gray) {
    const auto key = std::make_pair(texture.getId(), gray);
    const auto found = textures_.find(key);
    if (found != textures_.end()) return found->second;
    // A failed upload is stored as nullptr too, so it is logged once and not tried again on every
    // draw; drawQuad then skips the quad.
    return textures_[key] = upload(texture, gray);
}

SDL_Texture* SdlRenderer::upload(const Texture& texture, bool gray) {
    return gray ? upload(grayCopy(texture.getImage())) : upload(texture.getImage());
}

SDL_Texture* SdlRenderer::upload(const Image& image) {
    SDL_Texture* device = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            image.width, image.height);
    // The pitch of width * 4 relies on the image's rows being packed without padding.
    if (!device || SDL_UpdateTexture(device, nullptr, image.pixels.data(), image.width * 4) != 0) {
        engine::log("SdlRenderer: cannot upload a %dx%d texture: %s", image.width, image.height, SDL_GetError());
        if (device) SDL_DestroyTexture(device);
        return nullptr;
    }
    SDL_SetTextureScaleMode(device, SDL_ScaleModeLinear);
    return device;
}

void SdlRenderer::forget(uint64_t textureId) {
    // A picture may have been uploaded in colour, in grey, both or not at all, so each key is
    // looked up on its own.
    for (const bool gray : {false, true}) {
        const auto found = textures_.find({textureId, gray});
        if (found == textures_.end()) continue;
        if (found->second) SDL_DestroyTexture(found->second);
        textures_.erase(found);
    }
}

void SdlRenderer::pushClip(const Rect& rect) {
    SDL_Rect clip = pixelRect(view_.applyToRect(rect));
    // Each clip is cut to the one around it, or to the viewport for the outermost. An empty
    // overlap is still pushed, so that the matching popClip removes this entry and not its parent.
    if (!SDL_IntersectRect(clips_.empty() ? &viewport_ : &clips_.back(), &clip, &clip)) clip = {0, 0, 0, 0};
    clips_.push_back(clip);
    applyClip();
}

void SdlRenderer::popClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    // With no clip left the viewport takes over rather than no limit at all, which keeps drawing
    // off the bands.
    SDL_RenderSetClipRect(renderer_, clips_.empty() ? &viewport_ : &clips_.back());
}

}  // namespace engine
