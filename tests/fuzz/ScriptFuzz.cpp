// libFuzzer target: any text as a script ends in commands or in one line naming the fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/script/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto script =
        engine::Script::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz", error);
    if (script.has_value() == !error.empty()) std::abort();
    if (!script && error.find('\n') != std::string::npos) std::abort();
    return 0;
}
