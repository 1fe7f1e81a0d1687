/*
 * Gives an image that becomes a texture a fresh id and tells the registered observers that id when
 * the texture is destroyed, so copies keyed by it can go.
 */
#include "engine/media/Texture.h"

#include <map>

namespace engine {

namespace {
uint64_t nextTextureId = 1;
std::map<int, std::function<void(uint64_t)>>& observers() {
    static std::map<int, std::function<void(uint64_t)>> list;
    return list;
}
int nextObserver = 1;
}  // namespace

Texture* Texture::create(Image image) { return createRef<Texture>(std::move(image)); }

bool Texture::init(Image image) {
    if (image.empty()) return false;
    image_ = std::move(image);
    id_ = nextTextureId++;
    return true;
}

Texture::~Texture() {
    // An observer must not remove itself here, because the loop still stands on its map entry.
    for (auto& [handle, observer] : observers()) observer(id_);
}

int Texture::addDestroyObserver(std::function<void(uint64_t)> observer) {
    observers()[nextObserver] = std::move(observer);
    return nextObserver++;
}

void Texture::removeDestroyObserver(int handle) { observers().erase(handle); }

}  // namespace engine
