/*
 * Draws the running scene through the engine and through a recorded replay, each on its own
 * surface, and times the two against each other. The constructor does the set-up, the recording
 * and the picture check, and keeps the outcome in error_. run() times nothing unless that string
 * is empty.
 */
#include "bench/DrawComparison.h"

#include <cstdlib>

#include "bench/Interleaved.h"
#include "engine/core/Director.h"

using namespace engine;

namespace {

// Edges may land a pixel apart where the two round differently; anything more is another
// picture.
constexpr int CHANNEL_TOLERANCE = 8;
// At 768 x 1024 there are 786432 pixels, so up to 3932 of them may differ.
constexpr double DIFFERENT_SHARE = 0.005;

// Both surfaces use one 32-bit format, which lets compare() read each pixel as a uint32_t.
SDL_Surface* frameSurface() {
    const Size frame = Director::getInstance()->getFrameSize();
    return SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(frame.width), static_cast<int>(frame.height),
                                          32, SDL_PIXELFORMAT_ARGB8888);
}

// Compares the four bytes one by one, alpha included: a difference of 8 passes, 9 does not.
bool samePixel(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) >
            CHANNEL_TOLERANCE) {
            return false;
        }
    }
    return true;
}

}  // namespace

DrawComparison::DrawComparison() { error_ = prepare(); }

DrawComparison::~DrawComparison() {
    // Each renderer before the surface it draws on.
    engine_.reset();
    raw_.reset();
    if (engineSurface_) SDL_FreeSurface(engineSurface_);
    if (rawSurface_) SDL_FreeSurface(rawSurface_);
}

std::string DrawComparison::prepare() {
    engineSurface_ = frameSurface();
    rawSurface_ = frameSurface();
    SDL_Renderer* engineSoftware = engineSurface_ ? SDL_CreateSoftwareRenderer(engineSurface_) : nullptr;
    if (engineSoftware) engine_ = std::make_unique<SdlRenderer>(engineSoftware);
    SDL_Renderer* rawSoftware = rawSurface_ ? SDL_CreateSoftwareRenderer(rawSurface_) : nullptr;
    if (rawSoftware) raw_ = std::make_unique<RawSdlReplay>(rawSoftware);
    // Stopping half way is fine for the destructor, which tests each surface and resets the
    // renderers even when they are empty.
    if (!engine_ || !raw_) return std::string("no software renderer: ") + SDL_GetError();
    // The first engine frame paints labels and uploads pictures; the recording sees the rest.
    drawEngine();
    if (std::string unsupported = raw_->record(); !unsupported.empty()) return "cannot replay " + unsupported;
    // compare() reads the surfaces as they stand, so the replay has to be drawn once before it.
    raw_->replay();
    return compare();
}

std::string DrawComparison::compare() const {
    const int w = engineSurface_->w, h = engineSurface_->h;
    long different = 0;
    for (int y = 0; y < h; ++y) {
        // pitch counts bytes, and a row may be padded beyond w * 4, so the row offset is added
        // before the cast to pixels.
        const auto* a = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(engineSurface_->pixels) + y * engineSurface_->pitch);
        const auto* b = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rawSurface_->pixels) +
                                                          y * rawSurface_->pitch);
        for (int x = 0; x < w; ++x) different += samePixel(a[x], b[x]) ? 0 : 1;
    }
    if (different <= DIFFERENT_SHARE * w * h) return "";
    return "the raw replay draws another picture: " + std::to_string(different) + " pixels differ";
}

void DrawComparison::drawEngine() {
    engine_->beginFrame();
    Director::getInstance()->drawScene(*engine_);
    // SDL may queue draw calls; flushing puts their cost inside the timed work and their pixels on
    // the surface before compare() reads them.
    SDL_RenderFlush(engine_->getSdlRenderer());
}

void DrawComparison::run(benchmark::State& state) {
    if (!error_.empty()) {
        state.SkipWithError(error_.c_str());
        return;
    }
    timeInterleaved(state, {"engine", [this] { drawEngine(); }}, {"raw", [this] { raw_->replay(); }});
    state.counters["calls"] = static_cast<double>(raw_->callCount());
}
