// Where the asset tests find the folder tools/build-assets writes, and how they read it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace built_assets {

inline const std::filesystem::path& folder() {
    static const std::filesystem::path path = std::filesystem::path(TSUMEKOMI_BINARY_DIR) / "assets";
    return path;
}

// Every path the game names, as assets/manifest.txt lists them.
inline std::vector<std::string> manifest() {
    std::ifstream list(std::filesystem::path(TSUMEKOMI_SOURCE_DIR) / "assets/manifest.txt");
    std::vector<std::string> paths;
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && line[0] != '#') paths.push_back(line);
    }
    return paths;
}

inline std::vector<uint8_t> readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace built_assets
