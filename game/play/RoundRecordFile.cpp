#include "game/play/RoundRecordFile.h"

#include <fstream>

#include "game/play/RoundRecordText.h"

std::optional<RoundRecord> RoundRecordFile::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    // One byte past the reader's bound is enough for it to refuse the file.
    std::string text(RoundRecordText::MAX_BYTES + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    return RoundRecordText::read(text, error);
}
