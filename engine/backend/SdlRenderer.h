#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Renderer.h"
#include "engine/media/Image.h"

namespace engine {

// Draws the nodes' commands on an SDL_Renderer (a window's or a software surface's),
// which it owns. Design points map to frame pixels by the Director's no-border view.
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    SDL_Renderer* getSdlRenderer() const { return renderer_; }
    // Takes the Director's current view and clears the frame to the running scene's edge
    // colour; nothing is drawn outside the viewport.
    void beginFrame();

    void drawQuad(const QuadCommand& quad) override;
    void drawTriangles(const std::vector<Vertex>& vertices) override;
    void pushClip(const Rect& rect) override;
    void popClip() override;

    // Device textures held now (each picture and each grey copy counts once).
    size_t deviceTextureCount() const { return textures_.size(); }

private:
    // A quad in pixels: the picture's top-left corner and its top and left edges.
    struct PixelQuad {
        SDL_FPoint origin, across, down;
    };
    PixelQuad toPixels(const QuadCommand& quad) const;
    SDL_FPoint toPixel(Vec2 point) const;
    void fillSolid(const PixelQuad& quad, const QuadCommand& command);
    void copyRectangle(SDL_Texture* texture, const SDL_Rect& source, const PixelQuad& quad);
    void copyGeometry(SDL_Texture* texture, const SDL_Rect& source, const PixelQuad& quad, Color4B color);
    SDL_Texture* deviceTexture(const Texture& texture, bool gray);
    SDL_Texture* upload(const Texture& texture, bool gray);
    SDL_Texture* upload(const Image& image);
    void forget(uint64_t textureId);
    void applyClip();

    SDL_Renderer* renderer_;
    AffineTransform view_;  // design points to frame pixels
    std::map<std::pair<uint64_t, bool>, SDL_Texture*> textures_;  // by texture id and grey; nullptr: failed
    SDL_Rect viewport_{};          // pixels: nothing is drawn outside
    std::vector<SDL_Rect> clips_;  // pixels; each inside the one before
    int destroyObserver_;
};

}  // namespace engine
