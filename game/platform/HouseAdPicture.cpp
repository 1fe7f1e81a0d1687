/*
 * Decides which picture names may be cached and writes downloaded pictures under them. cachePath
 * turns a file name into a full path, or an empty string as refusal; save takes such a path
 * together with the raw bytes. Bytes pass a header check, a size check and a full decode before
 * anything reaches the disk, and what is written is the re-encoded image rather than the bytes
 * received.
 */
#include "game/platform/HouseAdPicture.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"
#include "engine/media/PictureCheck.h"

using namespace engine;

namespace {

bool isPlainName(const std::string& name) {
    // With no slash allowed below, the name cannot leave the folder: "../a.png" fails on its first
    // character.
    if (name.empty() || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_' || c == '.';
    });
}

bool endsWith(const std::string& text, const std::string& end) {
    // The length test must come first, as the unsigned subtraction would wrap for a shorter text.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Screenshots are the only pictures the game itself writes there.
bool isGameOwnPicture(const std::string& name) { return name.rfind("screenshot-", 0) == 0; }

}  // namespace

std::string HouseAdPicture::cachePath(const std::string& fileName) {
    if (!isPlainName(fileName) || isGameOwnPicture(fileName)) return "";
    // The match is case-sensitive, so "a.PNG" is refused.
    if (!endsWith(fileName, ".png") && !endsWith(fileName, ".jpg")) return "";
    const std::string& folder = FileUtils::getInstance()->getWritablePath();
    return folder.empty() ? "" : folder + fileName;
}

bool HouseAdPicture::save(const std::vector<uint8_t>& bytes, const std::string& path) {
    std::string error;
    // The size is read from the header, before a pixel is decoded.
    const std::optional<PictureCheck::Header> header =
        PictureCheck::check(bytes, path, &error, int64_t{MAX_SIDE} * MAX_SIDE);
    // Each side needs its own test: 4096 x 1024 has the same product as 2048 x 2048.
    if (header && (header->width > MAX_SIDE || header->height > MAX_SIDE)) error = "larger than 2048 x 2048";
    if (!header || !error.empty()) {
        log("house ad picture refused: %s", error.c_str());
        return false;
    }
    const std::optional<Image> image = decodeImage(bytes, path, &error);
    if (!image) {
        log("house ad picture not decoded: %s", error.c_str());
        return false;
    }
    const std::filesystem::path target(path);
    // The temporary name keeps the extension the writer reads and starts with a dot, which
    // no cached name may.
    const std::filesystem::path partial =
        target.parent_path() / ("." + target.filename().string() + ".part" + target.extension().string());
    std::error_code failed;
    // The comma expression renames, then yields the error code, which is true on failure. A failed
    // write skips the rename, and either failure removes the partial file.
    if (!writeImage(*image, partial.string()) || (std::filesystem::rename(partial, target, failed), failed)) {
        std::filesystem::remove(partial, failed);
        log("house ad picture not written: %s", path.c_str());
        return false;
    }
    return true;
}
