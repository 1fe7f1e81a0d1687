#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/RawSdlReplay.h"
#include "engine/backend/SdlRenderer.h"

// The running scene drawn two ways, each into its own frame-sized surface with SDL's
// software renderer: through the engine (Director::drawScene on the backend's SdlRenderer,
// as screenshots are drawn) and as a raw SDL replay of the quads the engine drew. Their
// times mean something only when both give the same picture, which is checked first.
class DrawComparison {
public:
    // Records the scene as it stands; the scene must not change afterwards.
    DrawComparison();
    ~DrawComparison();
    DrawComparison(const DrawComparison&) = delete;
    DrawComparison& operator=(const DrawComparison&) = delete;

    // Frames drawn in turns: counters "engine" and "raw" (median ns per frame) and "calls"
    // (SDL draw calls per frame). A failed set-up or a different picture skips with why.
    void run(benchmark::State& state);

private:
    std::string prepare();
    std::string compare() const;
    void drawEngine();

    SDL_Surface* engineSurface_ = nullptr;
    SDL_Surface* rawSurface_ = nullptr;
    std::unique_ptr<engine::SdlRenderer> engine_;  // draws on engineSurface_
    std::unique_ptr<RawSdlReplay> raw_;            // draws on rawSurface_
    std::string error_;
};
