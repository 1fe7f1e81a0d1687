// The least a game's first frame can cost: SDL opens the game's window, loads its font and
// draws one picture, then says when that frame was presented, as the game does, and waits
// to be stopped. The start benchmark holds the game against it.
// Usage: bare-sdl-first-frame ASSET_DIR WIDTH HEIGHT
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
const auto PROGRAM_START = std::chrono::steady_clock::now();
constexpr Uint64 WAIT_LIMIT_MS = 20000;
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ASSET_DIR WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const std::string assets = argv[1];
    const int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    TTF_Font* font = TTF_OpenFont((assets + "/fonts/GenShinGothic-Medium.ttf").c_str(), 24);
    SDL_Texture* picture = renderer ? IMG_LoadTexture(renderer, (assets + "/splash.png").c_str()) : nullptr;
    if (!renderer || !font || !picture) {
        std::fprintf(stderr, "bare: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - PROGRAM_START).count();
    std::fprintf(stderr, "bare: first frame presented %.0f ms after start\n", ms);
    // Up like the game's window until closed or stopped, a bounded while at most.
    const Uint64 until = SDL_GetTicks64() + WAIT_LIMIT_MS;
    bool open = true;
    while (open && SDL_GetTicks64() < until) {
        for (SDL_Event event; SDL_PollEvent(&event);) open = open && event.type != SDL_QUIT;
        SDL_Delay(10);
    }
    SDL_DestroyTexture(picture);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
