/*
 * Turns the engine's draw commands into a flat list of SDL calls and issues that list again on
 * demand. record() passes this object to the Director as the renderer, so the scene calls
 * drawQuad, drawTriangles, pushClip and popClip, which work out pixel geometry and append to
 * calls_. replay() then hands each entry to the matching issue(). The list holds texture pointers
 * owned by textures_, so it is valid only as long as this object.
 */
#include "bench/RawSdlReplay.h"

#include <cmath>
#include <numbers>

#include "engine/core/Director.h"
#include "engine/media/Texture.h"

using namespace engine;

namespace {

SDL_FPoint operator-(SDL_FPoint a, SDL_FPoint b) { return {a.x - b.x, a.y - b.y}; }

SDL_FPoint pixelOf(const AffineTransform& toPixels, float x, float y) {
    const Vec2 p = toPixels.apply({x, y});
    return {p.x, p.y};
}

SDL_Color colorOf(Color4B c) { return {c.r, c.g, c.b, c.a}; }

SDL_BlendMode blendOf(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// A thousandth of a pixel absorbs the rounding left over from multiplying transforms.
bool near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

// Upright rectangles on whole pixels, as a hand-written program would place them.
SDL_FRect wholePixels(const SDL_FRect& r) {
    // Rounds the edges, not the width, so that rectangles sharing an edge still share it. With x
    // 10.4 and width 5.2 the edges 10.4 and 15.6 become 10 and 16, a width of 6.
    const float x0 = std::round(r.x), y0 = std::round(r.y);
    return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

float length(SDL_FPoint v) { return std::hypot(v.x, v.y); }

// Texels from edge to edge; an empty source is the whole picture.
SDL_Rect sourceOf(const QuadCommand& quad) {
    const Rect& s = quad.source;
    if (s.size.width <= 0 || s.size.height <= 0) {
        return {0, 0, quad.texture->getPixelsWide(), quad.texture->getPixelsHigh()};
    }
    const auto edge = [](float at) { return static_cast<int>(std::lround(at)); };
    return {edge(s.getMinX()), edge(s.getMinY()), edge(s.getMaxX()) - edge(s.getMinX()),
            edge(s.getMaxY()) - edge(s.getMinY())};
}

}  // namespace

RawSdlReplay::RawSdlReplay(SDL_Renderer* renderer) : renderer_(renderer) {}

// Textures belong to their renderer, so they go first. A null entry is a picture that could not be
// uploaded.
RawSdlReplay::~RawSdlReplay() {
    for (const auto& [id, texture] : textures_) {
        if (texture) SDL_DestroyTexture(texture);
    }
    SDL_DestroyRenderer(renderer_);
}

std::string RawSdlReplay::record() {
    const Director* director = Director::getInstance();
    const float scale = director->getContentScale();
    // With scale 2, origin y 10 and a frame 1000 high, design y 10 lands on -20 + 1000 + 20 =
    // 1000, the bottom edge, and design y 110 on 800.
    const Vec2 origin = director->getVisibleOrigin();
    // Design y runs up from the visible origin, pixel y down from the frame's top.
    view_ = {scale, 0, 0, -scale, -scale * origin.x, director->getFrameSize().height + scale * origin.y};
    // A new recording replaces the old one, but textures_ stays, so pictures already uploaded are
    // used again.
    calls_.clear();
    clips_.clear();
    unsupported_.clear();
    Director::getInstance()->drawScene(*this);
    return unsupported_;
}

void RawSdlReplay::replay() {
    // Calls recorded before the first Clip expect no clipping, so each replay starts with none.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The type held in the variant picks the issue() overload.
    for (const Call& call : calls_) std::visit([this](const auto& c) { issue(c); }, call);
    SDL_RenderFlush(renderer_);
}

void RawSdlReplay::drawQuad(const QuadCommand& quad) {
    const float w = quad.size.width, h = quad.size.height;
    // Quads that would show nothing leave no call. This comes before the grey test, so an
    // invisible grey quad does not make the scene unsupported.
    if (quad.color.a == 0 || w <= 0 || h <= 0) return;
    if (quad.gray) {
        unsupported_ = "grey quads";
        return;
    }
    // Where the picture's top-left, top-right and bottom-left corners land (node y is up).
    const AffineTransform toPixels = view_ * quad.transform;
    // Flipping swaps the corners instead of the texels. With w = 100 and flipX, left is 100 and
    // right is 0, so the across vector points the other way.
    const float left = quad.flipX ? w : 0, right = w - left;
    const float top = quad.flipY ? 0 : h, bottom = h - top;
    Corners corners;
    corners.topLeft = pixelOf(toPixels, left, top);
    corners.across = pixelOf(toPixels, right, top) - corners.topLeft;
    corners.down = pixelOf(toPixels, left, bottom) - corners.topLeft;
    if (!quad.texture) {
        recordSolid(corners, quad);
        return;
    }
    SDL_Texture* texture = deviceTexture(quad);
    if (!texture) return;
    // The dot product is zero when the edges meet at a right angle. The limit scales with both
    // lengths: across (100, 0) and down (0.001, 50) give 0.1 against a limit of 0.5, a copy, while
    // down (1, 50) gives 100 and goes to triangles.
    const float skew = corners.across.x * corners.down.x + corners.across.y * corners.down.y;
    if (std::fabs(skew) <= 1e-4f * length(corners.across) * length(corners.down)) {
        recordCopy(corners, texture, quad);
    } else {
        recordGeometry(corners, texture, quad);
    }
}

// A turned, possibly mirrored rectangle: what SDL_RenderCopyEx draws.
void RawSdlReplay::recordCopy(const Corners& corners, SDL_Texture* texture, const QuadCommand& quad) {
    const SDL_FPoint across = corners.across, down = corners.down;
    const float width = length(across), height = length(down);
    // To a thousandth of a degree, so that right angles are exact.
    const double degrees = std::round(std::atan2(across.y, across.x) * 180 / std::numbers::pi * 1000) / 1000;
    // With pixel y running down, an unmirrored quad has a positive cross product. One flip covers
    // both directions: across (-100, 0) and down (0, 50) give 180 degrees and a negative product,
    // and a half turn with a vertical flip is a horizontal mirror.
    const bool mirrored = across.x * down.y - across.y * down.x < 0;
    const SDL_FPoint centre{corners.topLeft.x + (across.x + down.x) / 2,
                            corners.topLeft.y + (across.y + down.y) / 2};
    // SDL_RenderCopyExF turns the target about its centre, so this is the unturned rectangle
    // around the same centre.
    SDL_FRect target{centre.x - width / 2, centre.y - height / 2, width, height};
    // Only at 0 or 180 degrees do the sides of the unturned box coincide with the drawn ones, so
    // only then are they rounded.
    if (std::fmod(degrees, 180) == 0) target = wholePixels(target);
    calls_.push_back(Copy{texture, sourceOf(quad), target, degrees,
                          mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE, colorOf(quad.color),
                          blendOf(quad.blend)});
}

void RawSdlReplay::recordSolid(const Corners& corners, const QuadCommand& quad) {
    const SDL_FPoint across = corners.across, down = corners.down;
    // The first pair holds for 0 and 180 degrees, the second for quarter turns. At other angles a
    // filled rectangle cannot show the shape.
    if (!(near(across.y, 0) && near(down.x, 0)) && !(near(across.x, 0) && near(down.y, 0))) {
        recordGeometry(corners, nullptr, quad);
        return;
    }
    // The corner opposite topLeft. Flips and turns can put it on either side, hence fmin and fabs:
    // topLeft (100, 50) and far (60, 70) give a box at (60, 50), 40 by 20.
    const SDL_FPoint far{corners.topLeft.x + across.x + down.x, corners.topLeft.y + across.y + down.y};
    const SDL_FRect box =
        wholePixels({std::fmin(corners.topLeft.x, far.x), std::fmin(corners.topLeft.y, far.y),
                     std::fabs(far.x - corners.topLeft.x), std::fabs(far.y - corners.topLeft.y)});
    calls_.push_back(Fill{box, colorOf(quad.color), blendOf(quad.blend)});
}

// Skewed pictures and turned solid quads: two triangles.
void RawSdlReplay::recordGeometry(const Corners& corners, SDL_Texture* texture, const QuadCommand& quad) {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    if (texture) {
        const SDL_Rect s = sourceOf(quad);
        const auto tw = static_cast<float>(quad.texture->getPixelsWide());
        const auto th = static_cast<float>(quad.texture->getPixelsHigh());
        // SDL_RenderGeometry takes texture positions as fractions: texels 64 to 96 of a picture
        // 256 wide become 0.25 to 0.375.
        u0 = s.x / tw, v0 = s.y / th, u1 = (s.x + s.w) / tw, v1 = (s.y + s.h) / th;
    }
    const SDL_Color c = colorOf(quad.color);
    const SDL_FPoint topLeft = corners.topLeft;
    const SDL_FPoint topRight{topLeft.x + corners.across.x, topLeft.y + corners.across.y};
    const SDL_FPoint bottomLeft{topLeft.x + corners.down.x, topLeft.y + corners.down.y};
    const SDL_FPoint bottomRight{topRight.x + corners.down.x, topRight.y + corners.down.y};
    // Six vertices without an index list; the two triangles share the diagonal from topRight to
    // bottomLeft.
    calls_.push_back(Geometry{texture,
                              {{topLeft, c, {u0, v0}},
                               {topRight, c, {u1, v0}},
                               {bottomLeft, c, {u0, v1}},
                               {topRight, c, {u1, v0}},
                               {bottomRight, c, {u1, v1}},
                               {bottomLeft, c, {u0, v1}}},
                              blendOf(quad.blend)});
}

void RawSdlReplay::drawTriangles(const std::vector<Vertex>& vertices) {
    Geometry geometry{nullptr, {}, SDL_BLENDMODE_BLEND};
    // Vertices beyond the last full triangle are dropped: 8 vertices draw 6.
    const size_t whole = vertices.size() - vertices.size() % 3;
    for (size_t i = 0; i < whole; ++i) {
        // Only view_ is applied, so the positions are taken as design points with no node
        // transform of their own.
        geometry.vertices.push_back({pixelOf(view_, vertices[i].position.x, vertices[i].position.y),
                                     colorOf(vertices[i].color),
                                     {0, 0}});
    }
    if (!geometry.vertices.empty()) calls_.push_back(std::move(geometry));
}

void RawSdlReplay::pushClip(const Rect& rect) {
    const Rect box = view_.applyToRect(rect);
    const int x0 = static_cast<int>(std::lround(box.getMinX())),
              y0 = static_cast<int>(std::lround(box.getMinY()));
    SDL_Rect clip{x0, y0, static_cast<int>(std::lround(box.getMaxX())) - x0,
                  static_cast<int>(std::lround(box.getMaxY())) - y0};
    // Each entry is already cut to the one below it, so the top alone is the clip in force.
    // Without an overlap an empty rectangle is still pushed, to be matched by its popClip().
    if (!clips_.empty() && !SDL_IntersectRect(&clips_.back(), &clip, &clip)) clip = {0, 0, 0, 0};
    clips_.push_back(clip);
    recordClip();
}

void RawSdlReplay::popClip() {
    // A pop with no clip open changes nothing and records no call.
    if (clips_.empty()) return;
    clips_.pop_back();
    recordClip();
}

void RawSdlReplay::recordClip() {
    // Also needed after a pop, to bring back the outer clip, or to turn clipping off when none is
    // left.
    calls_.push_back(Clip{clips_.empty() ? SDL_Rect{} : clips_.back(), !clips_.empty()});
}

SDL_Texture* RawSdlReplay::deviceTexture(const QuadCommand& quad) {
    const Texture& picture = *quad.texture;
    // One lookup serves both cases: a known id returns its texture, and a new one gets a null slot
    // that is filled once the upload succeeds.
    auto [slot, added] = textures_.try_emplace(picture.getId(), nullptr);
    if (!added) return slot->second;
    const Image& image = picture.getImage();
    SDL_Texture* device = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            image.width, image.height);
    // The pitch is width * 4: four bytes per pixel, with no padding between rows.
    if (device && SDL_UpdateTexture(device, nullptr, image.pixels.data(), image.width * 4) == 0) {
        SDL_SetTextureScaleMode(device, SDL_ScaleModeLinear);
        slot->second = device;
    } else if (device) {
        SDL_DestroyTexture(device);
    }
    if (!slot->second) unsupported_ = std::string("a picture SDL cannot take: ") + SDL_GetError();
    return slot->second;
}

void RawSdlReplay::issue(const Copy& copy) {
    // Blend mode, colour and alpha stay set on the texture, and several copies may share one, so
    // each copy sets all of them.
    SDL_SetTextureBlendMode(copy.texture, copy.blend);
    SDL_SetTextureColorMod(copy.texture, copy.color.r, copy.color.g, copy.color.b);
    SDL_SetTextureAlphaMod(copy.texture, copy.color.a);
    SDL_RenderCopyExF(renderer_, copy.texture, &copy.source, &copy.target, copy.degrees, nullptr, copy.flip);
}

void RawSdlReplay::issue(const Fill& fill) {
    SDL_SetRenderDrawBlendMode(renderer_, fill.blend);
    SDL_SetRenderDrawColor(renderer_, fill.color.r, fill.color.g, fill.color.b, fill.color.a);
    SDL_RenderFillRectF(renderer_, &fill.box);
}

void RawSdlReplay::issue(const Geometry& geometry) {
    // The colour travels in the vertices, so only the blend mode is set: on the texture if there
    // is one, otherwise on the renderer.
    if (geometry.texture) {
        SDL_SetTextureBlendMode(geometry.texture, geometry.blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, geometry.blend);
    }
    SDL_RenderGeometry(renderer_, geometry.texture, geometry.vertices.data(),
                       static_cast<int>(geometry.vertices.size()), nullptr, 0);
}

void RawSdlReplay::issue(const Clip& clip) {
    SDL_RenderSetClipRect(renderer_, clip.on ? &clip.rect : nullptr);
}
