#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/Image.h"

namespace engine {

// Picture files to pixels and back. The codec itself is the backend's (SDL_image).
std::optional<Image> decodeImage(const std::vector<uint8_t>& bytes);
// PNG or JPEG by the file's extension.
bool writeImage(const Image& image, const std::string& path);

}  // namespace engine
