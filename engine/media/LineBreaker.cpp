#include "engine/media/LineBreaker.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

// Byte length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        // The min keeps a sequence cut short by the end of the text within bounds. n is at least
        // 1, so the loop moves on even over stray bytes.
        const size_t n = std::min(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// Characters between which a line may break freely: kana, kanji, full-width forms.
bool isWide(const std::string& c) { return static_cast<unsigned char>(c[0]) >= 0xE2 && c.size() >= 3; }

bool isMark(const std::string& c, std::string_view wideMarks, std::string_view narrowMarks) {
    // Searching for an empty string succeeds at position 0, so without this test the empty
    // `previous` of the first character would count as a mark.
    if (c.empty()) return false;
    const std::string_view marks = c.size() == 1 ? narrowMarks : wideMarks;
    return marks.find(c) != std::string_view::npos;
}

// The text's break offsets, if it has them, seen from the part of it being split.
class BreakRule {
public:
    BreakRule(const LineBreaker::Offsets* offsets, size_t base) : offsets_(offsets), base_(base) {}
    bool phrases() const { return offsets_ != nullptr; }
    // Only for a text with phrases: whether a line may start `at` bytes into the part.
    bool allows(size_t at) const { return std::binary_search(offsets_->begin(), offsets_->end(), base_ + at); }

private:
    const LineBreaker::Offsets* offsets_;
    size_t base_;  // where the piece of text being split starts in the whole text
};

// The pieces a line is never broken inside: a Latin word with its trailing spaces, and a
// phrase (or, without phrases, one wide character), with the marks glued to it.
std::vector<std::string> pieces(std::string_view text, const BreakRule& rule) {
    std::vector<std::string> out;
    std::string previous;
    size_t at = 0;
    for (const std::string& c : characters(text)) {
        const bool sameWord = !isWide(c) && !previous.empty() && !isWide(previous) && previous != " ";
        const bool apart = rule.phrases() ? rule.allows(at) : !sameWord;
        const bool kinsoku = !LineBreaker::mayEndLine(previous) || !LineBreaker::mayStartLine(c);
        if (!out.empty() && (kinsoku || c == " " || !apart)) {
            out.back() += c;
        } else {
            out.push_back(c);
        }
        previous = c;
        at += c.size();
    }
    return out;
}

std::string trimRight(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// Lines being filled, piece by piece, to a width.
class LineFiller {
public:
    LineFiller(float maxWidth, const LineBreaker::Measure& measure, std::vector<std::string>& lines)
        : maxWidth_(maxWidth), measure_(measure), lines_(lines) {}

    // A piece too wide for a line of its own is split finer: a phrase by the kinsoku rules,
    // anything else between characters.
    void add(const std::vector<std::string>& parts, bool phrases) {
        for (const std::string& piece : parts) {
            if (fits(line_ + piece)) {
                line_ += piece;
                continue;
            }
            endLine();
            if (fits(piece)) {
                line_ = piece;
            } else if (phrases) {
                add(pieces(piece, BreakRule(nullptr, 0)), false);
            } else {
                addCharacters(piece);
            }
        }
    }
    void finish() { lines_.push_back(trimRight(line_)); }

private:
    bool fits(const std::string& line) const { return measure_(trimRight(line)) <= maxWidth_; }
    void endLine() {
        if (line_.empty()) return;
        lines_.push_back(trimRight(line_));
        line_.clear();
    }
    void addCharacters(const std::string& piece) {
        for (const std::string& c : characters(piece)) {
            if (!fits(line_ + c)) endLine();
            line_ += c;
        }
    }

    float maxWidth_;
    const LineBreaker::Measure& measure_;
    std::vector<std::string>& lines_;
    std::string line_;
};

}  // namespace

bool LineBreaker::mayStartLine(const std::string& c) {
    return !isMark(
        c, "、。，．・：；？！ー」』）】〉》〕］｝〙〗〟ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ々…",
        "!?,.:;)]}%");
}

bool LineBreaker::mayEndLine(const std::string& c) { return !isMark(c, "「『（【〈《〔［｛〘〖〝", "([{"); }

std::vector<std::string> LineBreaker::breakLines(const std::string& text, float maxWidth,
                                                 const Measure& measure, const Offsets* breaks) {
    std::vector<std::string> lines;
    std::string_view rest = text;
    size_t start = 0;
    while (true) {
        const size_t end = rest.find('\n');
        const std::string_view paragraph = rest.substr(0, end);
        if (maxWidth > 0) {
            LineFiller filler(maxWidth, measure, lines);
            filler.add(pieces(paragraph, BreakRule(breaks, start)), breaks != nullptr);
            filler.finish();
        } else {
            lines.emplace_back(paragraph);
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
        start += end + 1;
    }
    return lines;
}

}  // namespace engine
