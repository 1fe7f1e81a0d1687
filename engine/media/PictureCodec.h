#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/Image.h"
#include "engine/media/PictureCheck.h"

namespace engine {

// The codec under ImageCodec, defined by the backend (SDL_image): it only turns bytes of
// the one format given into pixels and back. Which format, how large, and where the bytes
// go are ImageCodec's business. Nothing, with the reason in `error`, on failure.
namespace picture_codec {

std::optional<Image> decode(const std::vector<uint8_t>& bytes, PictureCheck::Format format,
                            std::string* error);
std::optional<std::vector<uint8_t>> encode(const Image& image, PictureCheck::Format format,
                                           std::string* error);

}  // namespace picture_codec
}  // namespace engine
