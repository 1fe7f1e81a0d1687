#include "engine/media/AtlasContainer.h"

namespace engine {

std::vector<uint8_t> AtlasContainer::seal(const Image&, const AtlasKey::Bytes&) { return {}; }

std::optional<Image> AtlasContainer::open(const std::vector<uint8_t>&, const AtlasKey::Bytes&, std::string* error) {
    if (error) *error = "atlas containers are not readable yet";
    return std::nullopt;
}

}  // namespace engine
