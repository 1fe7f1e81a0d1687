#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace engine {

// The 128-bit key of the atlas containers, handed over in four 32-bit parts before the
// first atlas loads. Part 0 holds the key's first four bytes, most significant first,
// so the parts read in order as the key's hexadecimal digits.
class AtlasKey {
public:
    using Bytes = std::array<uint8_t, 16>;

    static void setKeyPart(int index, uint32_t value);
    static void set(uint32_t k0, uint32_t k1, uint32_t k2, uint32_t k3);
    // Forgets the key (tests).
    static void clear();
    // The key once all four parts are set.
    static std::optional<Bytes> get();
    static Bytes fromParts(uint32_t k0, uint32_t k1, uint32_t k2, uint32_t k3);
};

}  // namespace engine
