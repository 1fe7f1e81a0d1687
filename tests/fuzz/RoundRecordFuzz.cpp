// libFuzzer target: any text as a recorded round reads into a record that writes back the
// same text, or into one line naming the fault and its line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/play/RoundRecordText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto record = RoundRecordText::read(text, error);
    if (record.has_value() == !error.empty()) std::abort();
    if (!record) {
        if (error.rfind("line ", 0) != 0 || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    const std::string written = RoundRecordText::write(*record);
    if (written != text && written != text + "\n") std::abort();
    if (record->moves.size() > RoundRecordText::MAX_MOVES) std::abort();
    return 0;
}
