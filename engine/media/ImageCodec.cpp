/*
 * Decodes image bytes and writes images to files, with the pixel work left to picture_codec.
 * decodeImage has PictureCheck look at the bytes first and decodes only what it accepts, in the
 * format it reports. writeImage takes the format from the file name instead.
 */
#include "engine/media/ImageCodec.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/media/PictureCheck.h"
#include "engine/media/PictureCodec.h"

namespace engine {

std::optional<Image> decodeImage(const std::vector<uint8_t>& bytes, const std::string& name,
                                 std::string* error) {
    std::string reason;
    std::optional<Image> image;
    if (const auto header = PictureCheck::check(bytes, name, &reason)) {
        image = picture_codec::decode(bytes, header->format, &reason);
    }
    // The reason goes to the caller who passed error, or else to the log, not both.
    if (!image && error) *error = reason;
    if (!image && !error) log("image: cannot decode \"%s\": %s", name.c_str(), reason.c_str());
    return image;
}

// Encoded in memory, then written by FileUtils's safe replace, which never writes through
// a link nor leaves half a file.
bool writeImage(const Image& image, const std::string& path) {
    const std::optional<PictureCheck::Format> format = PictureCheck::formatOfName(path);
    // Assumed until a later step finds another reason; it holds when the name gives no format.
    std::string error = "the name must end in .png, .jpg or .jpeg";
    if (format && image.empty()) error = "the image is empty";
    const auto bytes =
        format && !image.empty() ? picture_codec::encode(image, *format, &error) : std::nullopt;
    if (!bytes) {
        log("image: cannot write \"%s\": %s", path.c_str(), error.c_str());
        return false;
    }
    return FileUtils::getInstance()->writeDataToFile(*bytes, path);
}

}  // namespace engine
