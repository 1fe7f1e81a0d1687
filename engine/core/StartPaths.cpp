/*
 * Makes start-up paths absolute in place and creates temporary folders. Filesystem failures come
 * back as values: resolved returns its input, makePrivateFolder returns nullopt.
 */
#include "engine/core/StartPaths.h"

#include <stdlib.h>

#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

void StartPaths::resolve(const std::vector<std::string*>& paths) {
    for (std::string* path : paths) *path = resolved(*path);
}

std::string StartPaths::resolved(const std::string& path) {
    if (path.empty()) return path;
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    // Works on the text alone: "a/../b" under /w becomes /w/b, even where a is a symlink.
    return error ? path : absolute.lexically_normal().string();
}

std::optional<std::string> StartPaths::makePrivateFolder(const std::string& prefix) {
    std::error_code error;
    const fs::path temp = fs::temp_directory_path(error);
    if (error) return std::nullopt;
    // mkdtemp makes the folder itself, mode 0700, and never reuses one that exists.
    std::string pattern = resolved((temp / (prefix + "-XXXXXX")).string());
    // mkdtemp replaces the six X's inside pattern, which then holds the real name.
    if (!::mkdtemp(pattern.data())) return std::nullopt;
    return pattern;
}

}  // namespace engine
