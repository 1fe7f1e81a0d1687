#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Renderer.h"

// The baseline the engine's drawing is held against: a frame drawn by plain SDL calls.
// While recording it is the scene's renderer and turns each command into the arguments a
// hand-written SDL program would pass (uploading each picture once, as the engine does:
// RGBA, linear scaling); replay() then only issues those calls.
class RawSdlReplay : public engine::Renderer {
public:
    // Takes ownership of `renderer`.
    explicit RawSdlReplay(SDL_Renderer* renderer);
    ~RawSdlReplay() override;
    RawSdlReplay(const RawSdlReplay&) = delete;
    RawSdlReplay& operator=(const RawSdlReplay&) = delete;

    // Records the Director's running scene as it stands now. "" or what it cannot replay.
    std::string record();
    // Clears to black, issues every recorded call, flushes.
    void replay();
    size_t callCount() const { return calls_.size(); }

    void drawQuad(const engine::QuadCommand& quad) override;
    void drawTriangles(const std::vector<engine::Vertex>& vertices) override;
    void pushClip(const engine::Rect& rect) override;
    void popClip() override;

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect source;
        SDL_FRect target;
        double degrees;
        SDL_RendererFlip flip;
        SDL_Color color;
        SDL_BlendMode blend;
    };
    struct Fill {
        SDL_FRect box;
        SDL_Color color;
        SDL_BlendMode blend;
    };
    struct Geometry {
        SDL_Texture* texture;  // nullptr: solid
        std::vector<SDL_Vertex> vertices;
        SDL_BlendMode blend;
    };
    struct Clip {
        SDL_Rect rect;
        bool on;
    };
    using Call = std::variant<Copy, Fill, Geometry, Clip>;
    // A quad in pixels: the picture's top-left corner, its top edge and its left edge.
    struct Corners {
        SDL_FPoint topLeft, across, down;
    };

    void recordCopy(const Corners& corners, SDL_Texture* texture, const engine::QuadCommand& quad);
    void recordSolid(const Corners& corners, const engine::QuadCommand& quad);
    void recordGeometry(const Corners& corners, SDL_Texture* texture, const engine::QuadCommand& quad);

    void issue(const Copy& copy);
    void issue(const Fill& fill);
    void issue(const Geometry& geometry);
    void issue(const Clip& clip);
    SDL_Texture* deviceTexture(const engine::QuadCommand& quad);
    void recordClip();

    SDL_Renderer* renderer_;
    engine::AffineTransform view_;                         // design points to frame pixels
    std::unordered_map<uint64_t, SDL_Texture*> textures_;  // by texture id
    std::vector<SDL_Rect> clips_;                          // while recording
    std::vector<Call> calls_;
    std::string unsupported_;
};
