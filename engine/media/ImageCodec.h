#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/Image.h"

namespace engine {

// Picture files to pixels and back. The codec itself is the backend's (SDL_image).
// Failures are logged, or given in `error` when the caller reports them itself.
// A picture decodes only as the format its file `name` says, and only after
// PictureCheck has found its size within the budget.
std::optional<Image> decodeImage(const std::vector<uint8_t>& bytes, const std::string& name,
                                 std::string* error = nullptr);
// PNG or JPEG by the file's extension.
bool writeImage(const Image& image, const std::string& path);

}  // namespace engine
