// libFuzzer target: any bytes named as a PNG or a JPEG decode within the pixel budget or
// not at all.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"
#include "engine/media/PictureCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::getInstance().setEchoToStderr(false), true);
    (void)quiet;
    if (size == 0) return 0;
    const char* name = data[0] % 2 ? "fuzz.png" : "fuzz.jpg";
    const std::vector<uint8_t> bytes(data + 1, data + size);
    std::string error;
    const auto image = engine::decodeImage(bytes, name, &error);
    if (image && int64_t{image->width} * image->height > engine::PictureCheck::DEFAULT_PIXEL_BUDGET)
        std::abort();
    return 0;
}
