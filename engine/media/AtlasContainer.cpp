/*
 * Packs an image into one encrypted, authenticated byte block and unpacks it again. seal
 * compresses the pixels, derives an IV from the result, encrypts it and writes the tag last. open
 * checks the sizes, the key check and the tag, in that order, before it decrypts and inflates.
 * Both use the same derived keys and header offsets, so a change to the format has to be made on
 * both sides.
 */
#include "engine/media/AtlasContainer.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <span>

namespace engine {

namespace {

constexpr uint8_t MAGIC[4] = {'T', 'K', 'A', 'T'};
constexpr uint16_t VERSION = 1;
// The IV fills bytes 24..39 and the tag 40..55, which ends exactly at HEADER_SIZE.
constexpr size_t IV_OFFSET = 24, TAG_OFFSET = 40, IV_SIZE = 16, TAG_SIZE = 16;

using Digest = std::array<uint8_t, 32>;

// Written byte by byte, so the order does not depend on the machine: 0x0102 is stored as 02 01.
void put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint16_t get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t get32(const uint8_t* p) {
    // Each byte is widened before the shift, since a byte of 128 or more shifted by 24 as an int
    // would reach the sign bit.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// HMAC-SHA256 over the concatenation of `parts`.
Digest hmac(std::span<const uint8_t> key, std::initializer_list<std::span<const uint8_t>> parts) {
    std::unique_ptr<EVP_MAC, decltype(&EVP_MAC_free)> mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr),
                                                          EVP_MAC_free);
    std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)> ctx(mac ? EVP_MAC_CTX_new(mac.get()) : nullptr,
                                                                  EVP_MAC_CTX_free);
    char digestName[] = "SHA256";
    // The parameter takes a writable char pointer, hence the local array; a size of 0 makes
    // OpenSSL measure the string.
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digestName, 0),
                                 OSSL_PARAM_construct_end()};
    Digest out{};
    size_t length = 0;
    // ok short-circuits: after one failure, or with a null context, none of the later calls is
    // made.
    bool ok = ctx && EVP_MAC_init(ctx.get(), key.data(), key.size(), params) == 1;
    for (const auto& part : parts) ok = ok && EVP_MAC_update(ctx.get(), part.data(), part.size()) == 1;
    ok = ok && EVP_MAC_final(ctx.get(), out.data(), &length, out.size()) == 1;
    if (!ok) out.fill(0);  // never matches a real tag, so the file is refused
    return out;
}

std::span<const uint8_t> text(const char* label) {
    return {reinterpret_cast<const uint8_t*>(label), std::strlen(label)};
}

// Separate keys for each use, all drawn from the one atlas key.
struct DerivedKeys {
    // Each value is the HMAC of its own label. The encryption, mac and key check labels are part
    // of the format, so changing one stops existing files from opening. The iv label affects only
    // what seal writes, because open reads the IV from the header.
    Digest encryption, mac, iv;
    uint32_t check;

    explicit DerivedKeys(const AtlasKey::Bytes& key)
        : encryption(hmac(key, {text("tsumekomi atlas: encryption")})),
          mac(hmac(key, {text("tsumekomi atlas: mac")})),
          iv(hmac(key, {text("tsumekomi atlas: iv")})),
          check(get32(hmac(key, {text("tsumekomi atlas: key check")}).data())) {}
};

// AES-128-CTR is its own inverse.
bool applyCtr(const Digest& key, const uint8_t* iv, std::span<const uint8_t> in, uint8_t* out) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    int written = 0, tail = 0;
    // AES-128 uses the first 16 of the key's 32 bytes. CTR adds no padding, so `out` needs exactly
    // in.size() bytes and the final call adds none.
    return ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ctr(), nullptr, key.data(), iv) == 1 &&
           EVP_EncryptUpdate(ctx.get(), out, &written, in.data(), static_cast<int>(in.size())) == 1 &&
           EVP_EncryptFinal_ex(ctx.get(), out + written, &tail) == 1;
}

Digest tagOf(const Digest& macKey, std::span<const uint8_t> header, std::span<const uint8_t> payload) {
    // The header is cut off before the tag, which cannot cover itself; bytes 0..39, IV included,
    // must be final by now.
    return hmac(macKey, {header.first(TAG_OFFSET), payload});
}

std::optional<Image> fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return std::nullopt;
}

// Widened before multiplying; the largest picture, 4096 x 4096, takes 67108864 bytes.
size_t pixelBytes(uint32_t width, uint32_t height) { return static_cast<size_t>(width) * height * 4; }

}  // namespace

std::vector<uint8_t> AtlasContainer::seal(const Image& image, const AtlasKey::Bytes& key) {
    if (image.empty() || image.width > MAX_SIDE || image.height > MAX_SIDE) return {};
    const auto w = static_cast<uint32_t>(image.width), h = static_cast<uint32_t>(image.height);
    // Room for the worst case; compress2 replaces it with the size really used, and the buffer is
    // then cut to that.
    uLongf compressedSize = compressBound(pixelBytes(w, h));
    std::vector<uint8_t> compressed(compressedSize);
    // The image must hold width x height x 4 bytes, as that many are read. A zlib failure gives an
    // empty result, as a cipher failure does below.
    if (compress2(compressed.data(), &compressedSize, image.pixels.data(), pixelBytes(w, h),
                  Z_BEST_COMPRESSION) != Z_OK) {
        return {};
    }
    compressed.resize(compressedSize);

    const DerivedKeys keys(key);
    std::vector<uint8_t> out(HEADER_SIZE + compressed.size());
    uint8_t* header = out.data();
    std::memcpy(header, MAGIC, 4);
    put16(header + 4, VERSION);
    put16(header + 6, 0);
    put32(header + 8, w);
    put32(header + 12, h);
    put32(header + 16, static_cast<uint32_t>(compressed.size()));
    put32(header + 20, keys.check);
    // A synthetic IV: distinct pictures get distinct counters, equal ones equal files.
    std::memcpy(header + IV_OFFSET, hmac(keys.iv, {compressed}).data(), IV_SIZE);
    uint8_t* payload = out.data() + HEADER_SIZE;
    // CTR keeps the length, so the compressed size already in the header is also the payload's
    // size.
    if (!applyCtr(keys.encryption, header + IV_OFFSET, compressed, payload)) return {};
    // Comes after all other writes, since any later change to those header fields or the payload
    // would make open report damage.
    const Digest tag = tagOf(keys.mac, {header, HEADER_SIZE}, {payload, compressed.size()});
    std::memcpy(header + TAG_OFFSET, tag.data(), TAG_SIZE);
    return out;
}

std::optional<Image> AtlasContainer::open(const std::vector<uint8_t>& bytes, const AtlasKey::Bytes& key,
                                          std::string* error) {
    if (bytes.size() < HEADER_SIZE)
        return fail(error, "truncated (" + std::to_string(bytes.size()) + " bytes)");
    const uint8_t* header = bytes.data();
    if (std::memcmp(header, MAGIC, 4) != 0) return fail(error, "not an atlas container");
    if (get16(header + 4) != VERSION || get16(header + 6) != 0)
        return fail(error, "unsupported container version");
    const uint32_t w = get32(header + 8), h = get32(header + 12), payloadSize = get32(header + 16);
    if (w == 0 || h == 0 || w > MAX_SIDE || h > MAX_SIDE) return fail(error, "bad picture size");
    // Cannot wrap, because input shorter than the header has already been turned down.
    const size_t available = bytes.size() - HEADER_SIZE;
    // The claimed size may not exceed what zlib could need for this picture. With MAX_SIDE this
    // also keeps it within the int that applyCtr casts to.
    if (payloadSize == 0 || payloadSize > compressBound(pixelBytes(w, h)))
        return fail(error, "bad payload size");
    if (payloadSize > available) return fail(error, "truncated");
    if (payloadSize < available) return fail(error, "damaged (bytes after the payload)");

    const DerivedKeys keys(key);
    // Compared before the tag, which would fail for a wrong key too and report it as damage.
    if (get32(header + 20) != keys.check) return fail(error, "wrong atlas key");
    const std::span<const uint8_t> payload(bytes.data() + HEADER_SIZE, payloadSize);
    const Digest tag = tagOf(keys.mac, {header, HEADER_SIZE}, payload);
    // Checked before decrypting, so altered bytes do not reach zlib. CRYPTO_memcmp takes the same
    // time wherever the bytes differ.
    if (CRYPTO_memcmp(tag.data(), header + TAG_OFFSET, TAG_SIZE) != 0)
        return fail(error, "damaged (check failed)");

    std::vector<uint8_t> compressed(payloadSize);
    if (!applyCtr(keys.encryption, header + IV_OFFSET, payload, compressed.data())) {
        return fail(error, "cannot decrypt");
    }
    Image image(static_cast<int>(w), static_cast<int>(h));
    // Goes in as the room in the pixel buffer and comes out as the number of bytes written.
    uLongf produced = image.pixels.size();
    uLong consumed = payloadSize;
    // Z_OK alone is not enough: a stream that yields too few pixels, or ends before the payload
    // does, is refused as well.
    if (uncompress2(image.pixels.data(), &produced, compressed.data(), &consumed) != Z_OK ||
        produced != image.pixels.size() || consumed != payloadSize) {
        return fail(error, "damaged (bad compressed pixels)");
    }
    return image;
}

}  // namespace engine
