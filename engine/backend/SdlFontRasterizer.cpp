/*
 * Measures and draws single lines of text with SDL_ttf. Each request goes through open(), which
 * returns a cached font, opens a new one, or gives nullptr when the library or the file is
 * unusable. Callers then get an empty result instead of an error: no metrics, width 0 or an empty
 * image.
 */
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/media/FontRasterizer.h"

namespace engine {

// SDL_ttf (FreeType + HarfBuzz). Open fonts are kept per (file, size, outline); a file
// that fails to open is logged once and not tried again.
class SdlFontRasterizer : public FontRasterizer {
public:
    SdlFontRasterizer() : ready_(TTF_Init() == 0) {
        if (!ready_) log("font: TTF_Init failed: %s", TTF_GetError());
    }
    // Fonts have to be closed while the library is still running, so TTF_Quit comes last, and only
    // if TTF_Init succeeded.
    ~SdlFontRasterizer() override {
        for (auto& [face, font] : fonts_) TTF_CloseFont(font);
        if (ready_) TTF_Quit();
    }

    std::optional<FontMetrics> metrics(const FontFace& face) override {
        TTF_Font* font = open(face);
        if (!font) return std::nullopt;
        return FontMetrics{TTF_FontHeight(font), TTF_FontLineSkip(font)};
    }

    int measure(const FontFace& face, const std::string& line) override {
        TTF_Font* font = open(face);
        int w = 0, h = 0;
        if (!font || line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
        return w;
    }

    Image render(const FontFace& face, const std::string& line) override {
        TTF_Font* font = open(face);
        if (!font || line.empty()) return {};
        // White text keeps its shape in the alpha channel, so a colour multiplied in when drawing
        // comes out unchanged.
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered) {
            log("font: cannot render \"%s\": %s", line.c_str(), TTF_GetError());
            return {};
        }
        // RGBA32 means the bytes R, G, B, A in memory on any byte order, the layout the renderer
        // uploads.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (!rgba) return {};
        Image image(rgba->w, rgba->h);
        const auto* source = static_cast<const uint8_t*>(rgba->pixels);
        const size_t row = static_cast<size_t>(rgba->w) * 4;
        // Copied row by row because a surface's pitch may be larger than width * 4, while the
        // image's rows are packed without gaps.
        for (int y = 0; y < rgba->h; ++y) {
            std::copy_n(source + static_cast<size_t>(y) * rgba->pitch, row, &image.pixels[y * row]);
        }
        SDL_FreeSurface(rgba);
        return image;
    }

private:
    TTF_Font* open(const FontFace& face) {
        if (!ready_) return nullptr;
        // Looked up before failed_, which holds file names only: a failure at one size blocks new
        // sizes of that file, but fonts already open keep working.
        if (auto found = fonts_.find(face); found != fonts_.end()) return found->second;
        if (failed_.contains(face.file)) return nullptr;
        // Face 0: in a CJK collection that is the Japanese one.
        TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), face.size, 0);
        if (!font) {
            log("font: cannot open \"%s\": %s", face.file.c_str(), TTF_GetError());
            failed_.insert(face.file);
            return nullptr;
        }
        // The outline is a setting of the font object itself, so faces that differ only in outline
        // need separate fonts.
        TTF_SetFontOutline(font, face.outline);
        fonts_[face] = font;
        return font;
    }

    bool ready_;
    std::map<FontFace, TTF_Font*> fonts_;
    std::set<std::string> failed_;
};

std::unique_ptr<FontRasterizer> createSystemFontRasterizer() { return std::make_unique<SdlFontRasterizer>(); }

}  // namespace engine
