#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/AtlasKey.h"
#include "engine/media/Image.h"

namespace engine {

// Our encrypted picture container behind the names "tp/*.pvr.ccz".
//
// Layout (integers little-endian), 56 bytes of header then the payload:
//   0  magic "TKAT"             4  version (u16, 1)     6  flags (u16, 0)
//   8  width (u32)             12  height (u32)
//  16  payload size (u32)      20  key check (u32): tells a wrong key from damage
//  24  IV (16 bytes, AES-CTR initial counter)
//  40  tag (16 bytes): HMAC-SHA256 over bytes 0..39 and the payload, truncated
//  56  payload: AES-128-CTR of the zlib stream of width x height RGBA pixels
// Encryption and MAC keys are derived from the atlas key, so it is never used twice.
class AtlasContainer {
public:
    static constexpr size_t HEADER_SIZE = 56;
    static constexpr int MAX_SIDE = 4096;

    // The container bytes of an image. The IV is derived from the content, so the same
    // picture and key always give the same file (asset builds are reproducible).
    // Empty when the image is empty or has a side over MAX_SIDE.
    static std::vector<uint8_t> seal(const Image& image, const AtlasKey::Bytes& key);
    // The picture, or nothing with the reason in `error` (wrong key, damaged, truncated).
    static std::optional<Image> open(const std::vector<uint8_t>& bytes, const AtlasKey::Bytes& key,
                                     std::string* error = nullptr);
};

}  // namespace engine
