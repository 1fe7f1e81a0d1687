// libFuzzer target: any bytes given to the plist reader end in a value or a reason.
#include <cstddef>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::getInstance().setEchoToStderr(false), true);
    (void)quiet;
    std::string error;
    const std::optional<engine::Value> root = engine::plist::parse(std::vector<uint8_t>(data, data + size), &error);
    // Whatever was read can be written again.
    if (root) engine::plist::toXml(*root);
    return 0;
}
