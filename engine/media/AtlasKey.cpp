/*
 * Gathers a 128-bit key from four 32-bit parts kept in one process-wide state, and gives it out as
 * 16 bytes only once every part has been set.
 */
#include "engine/media/AtlasKey.h"

namespace engine {

namespace {
struct KeyState {
    std::array<uint32_t, 4> parts{};
    unsigned setMask = 0;
};
KeyState& state() {
    static KeyState key;
    return key;
}
}  // namespace

void AtlasKey::setKeyPart(int index, uint32_t value) {
    if (index < 0 || index > 3) return;
    state().parts[static_cast<size_t>(index)] = value;
    state().setMask |= 1u << index;
}

void AtlasKey::set(uint32_t k0, uint32_t k1, uint32_t k2, uint32_t k3) {
    setKeyPart(0, k0);
    setKeyPart(1, k1);
    setKeyPart(2, k2);
    setKeyPart(3, k3);
}

void AtlasKey::clear() { state() = {}; }

std::optional<AtlasKey::Bytes> AtlasKey::get() {
    const KeyState& key = state();
    // A part set to 0 still counts, since bits 0 to 3 record which parts came.
    if (key.setMask != 0xf) return std::nullopt;
    return fromParts(key.parts[0], key.parts[1], key.parts[2], key.parts[3]);
}

AtlasKey::Bytes AtlasKey::fromParts(uint32_t k0, uint32_t k1, uint32_t k2, uint32_t k3) {
    const uint32_t parts[4] = {k0, k1, k2, k3};
    Bytes bytes{};
    // The shifts are 24, 16, 8, 0, so a part of 0x01020304 gives bytes 1, 2, 3, 4 on any machine.
    for (size_t i = 0; i < 16; ++i) bytes[i] = static_cast<uint8_t>(parts[i / 4] >> (24 - 8 * (i % 4)));
    return bytes;
}

}  // namespace engine
