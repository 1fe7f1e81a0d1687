// Turns the builder's PNG renders into the JPEG files the game names (rsvg-convert writes
// PNG only). SDL_image is already a dependency of the engine, so no extra package is needed.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: png2jpg IN.png OUT.jpg [QUALITY]\n");
        return 2;
    }
    const int quality = argc == 4 ? std::atoi(argv[3]) : 90;
    if (quality < 1 || quality > 100) {
        std::fprintf(stderr, "png2jpg: quality must be 1 to 100\n");
        return 2;
    }
    SDL_Surface* image = IMG_Load(argv[1]);
    if (!image) {
        std::fprintf(stderr, "png2jpg: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    // Flatten onto white so stray transparency never turns black in the JPEG.
    SDL_Surface* flat = SDL_CreateRGBSurfaceWithFormat(0, image->w, image->h, 24, SDL_PIXELFORMAT_RGB24);
    int rc = 1;
    if (flat && SDL_FillRect(flat, nullptr, SDL_MapRGB(flat->format, 255, 255, 255)) == 0 &&
        SDL_BlitSurface(image, nullptr, flat, nullptr) == 0 && IMG_SaveJPG(flat, argv[2], quality) == 0) {
        rc = 0;
    } else {
        std::fprintf(stderr, "png2jpg: cannot write %s: %s\n", argv[2], SDL_GetError());
    }
    SDL_FreeSurface(flat);
    SDL_FreeSurface(image);
    return rc;
}
