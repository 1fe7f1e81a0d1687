#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/media/Texture.h"

namespace engine {

// Textures loaded once and shared, keyed by the full path FileUtils finds. Names ending
// in ".pvr.ccz" are our encrypted atlas container (see AtlasContainer), opened with the
// key given to AtlasKey; other names are picture files (PNG, JPEG).
class TextureCache {
public:
    static TextureCache* getInstance();
    // Releases every texture (tests start afresh).
    static void destroyInstance();

    // The shared texture of that file; nullptr, with one log line, when the file is
    // missing or cannot be read (for an atlas: no key, wrong key, damaged file).
    Texture* addImage(const std::string& path);
    // The texture already loaded from that file, or nullptr; never loads.
    Texture* getTextureForKey(const std::string& path) const;

    void removeTextureForKey(const std::string& path);
    // Drops the textures nothing else holds.
    void removeUnusedTextures();

private:
    std::map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
