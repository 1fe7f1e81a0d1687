/*
 * Loads each picture file once and shares the texture among all who ask. A request is resolved to
 * a full path, looked up, and only on a miss read, decoded by the kind its name shows, and stored.
 * The map holds one reference to each texture, and the removal methods give up just that one.
 */
#include "engine/media/TextureCache.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/media/AtlasContainer.h"
#include "engine/media/ImageCodec.h"

namespace engine {

namespace {

TextureCache*& instance() {
    static TextureCache* cache = nullptr;
    return cache;
}

// Case matters here. The length is compared first because the subtraction would wrap around for a
// shorter name.
bool isAtlasName(const std::string& path) {
    static const std::string suffix = ".pvr.ccz";
    return path.size() >= suffix.size() &&
           path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::optional<Image> decodeFile(const std::vector<uint8_t>& bytes, const std::string& path,
                                std::string* error) {
    if (!isAtlasName(path)) return decodeImage(bytes, path, error);
    const auto key = AtlasKey::get();
    if (!key) {
        *error = "no atlas key set";
        return std::nullopt;
    }
    return AtlasContainer::open(bytes, *key, error);
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    if (!instance()) instance() = new TextureCache();
    return instance();
}

void TextureCache::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

Texture* TextureCache::addImage(const std::string& path) {
    // Different names that resolve to the same file share one entry.
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) {
        log("TextureCache: cannot load \"%s\": file not found", path.c_str());
        return nullptr;
    }
    if (auto found = textures_.find(fullPath); found != textures_.end()) return found->second.get();
    const auto bytes = FileUtils::getInstance()->getDataFromFile(fullPath);
    // Stands when there are no bytes to decode; a decoder that fails puts its own reason here.
    std::string error = "cannot read the file";
    std::optional<Image> image;
    if (bytes) image = decodeFile(*bytes, path, &error);
    Texture* texture = image ? Texture::create(std::move(*image)) : nullptr;
    if (!texture) {
        log("TextureCache: cannot load \"%s\": %s", path.c_str(), error.c_str());
        return nullptr;
    }
    // Only successes are stored, so a file that failed is tried again at the next request.
    textures_[fullPath] = texture;
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& path) const {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    // A name that resolves to no file finds nothing, since addImage stores only under resolved
    // paths.
    const auto found = textures_.find(fullPath);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& path) {
    // Whoever still holds the texture keeps it, but the next addImage loads the file anew as a
    // second texture.
    textures_.erase(FileUtils::getInstance()->fullPathForFilename(path));
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the map's own reference; a raw pointer from addImage does not count as a
    // hold.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace engine
