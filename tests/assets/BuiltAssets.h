// Where the asset tests find the folder tools/build-assets writes, and how they read it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace built_assets {

inline const std::filesystem::path& folder() {
    static const std::filesystem::path path = std::filesystem::path(TSUMEKOMI_BINARY_DIR) / "assets";
    return path;
}

inline std::vector<uint8_t> readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace built_assets
