#include "engine/backend/WindowBackend.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "engine/backend/SdlMixerAudioDevice.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/media/AudioEngine.h"

namespace engine {

namespace {
// Set while the program's statics are made, before main: as near the process start as
// the program itself can tell.
const auto PROGRAM_START = std::chrono::steady_clock::now();

double millisecondsSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - PROGRAM_START)
        .count();
}
}  // namespace

WindowBackend::WindowBackend(Size frameSize) : Backend(frameSize) {}

WindowBackend::~WindowBackend() {
    AudioEngine::getInstance()->setDevice(nullptr);  // back to the silent recorder
    if (Director* director = Director::peekInstance()) director->setRenderer(nullptr);
    renderer_.reset();  // its textures go before the SDL renderer, and that before the window
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowBackend::open(const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::log("WindowBackend: no video: %s", SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    // Mesa's software rasterizer starts a thread per core; a phone-sized 2-D frame gains
    // nothing from them and their hand-offs cost a third of a core. A player's setting stands.
    setenv("LP_NUM_THREADS", "1", 0);
    const Size frame = Director::getInstance()->getFrameSize();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(frame.width), static_cast<int>(frame.height),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* sdl = window_ ? SDL_CreateRenderer(window_, -1, 0) : nullptr;
    if (!sdl) {
        engine::log("WindowBackend: cannot open a window: %s", SDL_GetError());
        return false;
    }
    // Finding a renderer may hide and show the window again: that is no trip to the background.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    SDL_ShowWindow(window_);
    renderer_ = std::make_unique<SdlRenderer>(sdl);
    int pointsWide = 0, pointsHigh = 0;
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    takeWindowSize(pointsWide, pointsHigh);
    Director::getInstance()->setRenderer(&frame_);
    // Without a sound card the game still runs, silently.
    if (auto speakers = SdlMixerAudioDevice::open())
        AudioEngine::getInstance()->setDevice(std::move(speakers));
    nextFrameAt_ = static_cast<double>(SDL_GetTicks64());
    return true;
}

Vec2 WindowBackend::toDesign(int x, int y) const {
    return Director::getInstance()->convertFrameToDesign(
        {static_cast<float>(x) * pixelsPerPoint_, static_cast<float>(y) * pixelsPerPoint_});
}

void WindowBackend::takeWindowSize(int pointsWide, int pointsHigh) {
    int pixelsWide = 0, pixelsHigh = 0, windowWide = 0, windowHigh = 0;
    SDL_GetRendererOutputSize(renderer_->getSdlRenderer(), &pixelsWide, &pixelsHigh);
    SDL_GetWindowSize(window_, &windowWide, &windowHigh);
    if (pixelsWide > 0 && windowWide > 0)
        pixelsPerPoint_ = static_cast<float>(pixelsWide) / static_cast<float>(windowWide);
    Director::getInstance()->setFrameSize(std::round(static_cast<float>(pointsWide) * pixelsPerPoint_),
                                          std::round(static_cast<float>(pointsHigh) * pixelsPerPoint_));
}

bool WindowBackend::handleEvents() {
    inputReadAt_ = std::chrono::steady_clock::now();
    // Those kept between steps first, in order: the game sees them at this step.
    while (!waiting_.empty()) {
        const SDL_Event event = waiting_.front();
        waiting_.pop_front();
        if (!handleEvent(event)) return false;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (!handleEvent(event)) return false;
    }
    return true;
}

bool WindowBackend::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat) handleKey(event.key.keysym.sym);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            touchDown(toDesign(event.button.x, event.button.y), Touch::Kind::Mouse);
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_) touchMove(toDesign(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            const float notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                                  : event.wheel.preciseY;
            scrollWheel(toDesign(x, y), notches);
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            touchUp(toDesign(event.button.x, event.button.y));
            break;
    }
    return true;
}

std::optional<Vec2> WindowBackend::heldTouchMove(const SDL_Event& event) const {
    if (event.type != SDL_MOUSEMOTION || !mouseDown_) return std::nullopt;
    return toDesign(event.motion.x, event.motion.y);
}

void WindowBackend::presentBetweenSteps() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) waiting_.push_back(event);
    inputReadAt_ = std::chrono::steady_clock::now();
    const bool presented = followDrag();
    if (tickObserver_) tickObserver_(inputReadAt_, presented);
}

bool WindowBackend::followDrag() {
    std::optional<Vec2> newest;
    for (const SDL_Event& waiting : waiting_) {
        // A touch that begins or ends does so at the step; until then nothing is followed.
        const Uint32 type = waiting.type;
        if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || type == SDL_FINGERDOWN ||
            type == SDL_FINGERUP)
            break;
        if (const std::optional<Vec2> at = heldTouchMove(waiting)) newest = at;
    }
    Director& director = *Director::getInstance();
    if (!newest || !director.isAnimating() || isInBackground()) return false;
    touchFollow(*newest);
    frame_.clear();
    director.drawScene(frame_);
    if (frame_ == shown_) return false;
    std::swap(frame_, shown_);
    present();
    return true;
}

void WindowBackend::handleWindowEvent(const SDL_WindowEvent& event) {
    if (event.windowID != SDL_GetWindowID(window_)) return;  // a window closed before ours
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            takeWindowSize(event.data1, event.data2);
            mustPresent_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            mustPresent_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // The button may come up while we are away: the finger is lifted now.
            mouseDown_ = false;
            enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            mustPresent_ = true;
            enterForeground();
            break;
    }
}

void WindowBackend::handleKey(SDL_Keycode key) {
    if (key == SDLK_ESCAPE) pressBack();
    if (key != SDLK_F12) return;
    char name[64];
    const std::time_t now = std::time(nullptr);
    std::strftime(name, sizeof name, "screenshot-%Y%m%d-%H%M%S.png", std::localtime(&now));
    const std::string path = FileUtils::getInstance()->getWritablePath() + name;
    if (saveScreenshot(path)) engine::log("screenshot saved to %s", path.c_str());
}

void WindowBackend::runFrame(float dt) {
    drawFrame(dt);
    waitForNextFrame(dt);
}

void WindowBackend::drawFrame(float dt) {
    Director& director = *Director::getInstance();
    frame_.clear();
    director.mainLoop(dt);
    // A stopped director draws nothing: the last frame stays on screen.
    if (director.isAnimating() && !(frame_ == shown_)) {
        std::swap(frame_, shown_);
        mustPresent_ = true;
    }
    // Drawing and presenting is most of the window's cost; minimised, nobody sees it.
    const bool presenting = mustPresent_ && !isInBackground();
    if (presenting) present();
    if (tickObserver_) tickObserver_(inputReadAt_, presenting);
}

void WindowBackend::stepUnseen(float dt) {
    Director& director = *Director::getInstance();
    director.setRenderer(nullptr);
    director.mainLoop(dt);
    director.setRenderer(&frame_);
}

void WindowBackend::present() {
    renderer_->beginFrame();
    shown_.replay(*renderer_);
    SDL_RenderPresent(renderer_->getSdlRenderer());
    mustPresent_ = false;
    // How long a player looks at an empty window: the start benchmark reads this line.
    if (presentedFrames_++ == 0)
        engine::log("window: first frame presented %.0f ms after start", millisecondsSinceStart());
}

void WindowBackend::waitForNextFrame(float dt) {
    nextFrameAt_ += dt * 1000.0;
    const auto now = static_cast<double>(SDL_GetTicks64());
    // A late frame does not make the next ones hurry.
    if (nextFrameAt_ <= now) {
        nextFrameAt_ = now;
        return;
    }
    waitUntil(nextFrameAt_ - dt * 500.0);
    presentBetweenSteps();
    waitUntil(nextFrameAt_);
}

void WindowBackend::waitUntil(double ticks) {
    const auto now = static_cast<double>(SDL_GetTicks64());
    if (ticks > now) SDL_Delay(static_cast<uint32_t>(ticks - now));
}

}  // namespace engine
