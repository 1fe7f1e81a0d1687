#include "engine/media/PhraseBreaks.h"

#include "engine/core/FileUtils.h"

namespace engine {

namespace {

// A text with an offset per phrase but the first; nothing for an entry that is no list of
// non-empty phrases.
bool joinPhrases(const Value& entry, std::string& text, LineBreaker::Offsets& offsets) {
    if (entry.getType() != Value::Type::Vector || entry.asValueVector().empty()) return false;
    for (const Value& phrase : entry.asValueVector()) {
        if (phrase.getType() != Value::Type::String || phrase.asString().empty()) return false;
        if (!text.empty()) offsets.push_back(text.size());
        text += phrase.asString();
    }
    return true;
}

}  // namespace

PhraseBreaks& PhraseBreaks::shared() {
    static PhraseBreaks breaks;
    return breaks;
}

bool PhraseBreaks::load(const std::string& file) {
    breaks_.clear();
    for (const Value& entry : FileUtils::getInstance()->getValueVectorFromFile(file)) {
        std::string text;
        LineBreaker::Offsets offsets;
        if (joinPhrases(entry, text, offsets)) breaks_[text] = std::move(offsets);
    }
    return !breaks_.empty();
}

const LineBreaker::Offsets* PhraseBreaks::find(const std::string& text) const {
    const auto found = breaks_.find(text);
    return found == breaks_.end() ? nullptr : &found->second;
}

}  // namespace engine
