/*
 * Wraps text in stages: breakLines cuts it at newlines, wrapParagraph fills lines greedily with
 * unbreakable pieces, and breakPiece cuts a piece too wide for a line of its own. Widths come only
 * from the caller's measure, which is asked about the whole candidate line without its trailing
 * spaces, not about pieces to be summed. Finished lines are appended to one shared vector, while
 * wrapParagraph owns the line still being filled.
 */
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

bool mustNotStartLine(const std::string& c) {
    return isMark(c, "、。，．・：；？！ー」』）】〉》〕ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々…", "!?,.:;)]}%");
}

bool mustNotEndLine(const std::string& c) { return isMark(c, "「『（【〈《〔", "([{"); }

// The pieces a line is never broken inside: a Latin word with its trailing spaces, or one
// wide character with the marks glued to it.
std::vector<std::string> pieces(std::string_view paragraph) {
    std::vector<std::string> out;
    std::string previous;
    for (const std::string& c : characters(paragraph)) {
        // A space ends the word, so "ab cd" gives "ab " and "cd", while "ab「か」" gives "ab" and
        // "「か」".
        const bool sameWord = !isWide(c) && !previous.empty() && !isWide(previous) && previous != " ";
        const bool joins = !out.empty() && (mustNotEndLine(previous) || mustNotStartLine(c) || c == " " || sameWord);
        if (joins) {
            out.back() += c;
        } else {
            out.push_back(c);
        }
        previous = c;
    }
    return out;
}

std::string trimRight(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// A piece wider than the whole line is cut between characters.
void breakPiece(const std::string& piece, float maxWidth, const LineBreaker::Measure& measure,
                std::vector<std::string>& lines, std::string& line) {
    for (const std::string& c : characters(piece)) {
        // A line takes at least one character even if that alone is wider than maxWidth; otherwise
        // an empty line would be pushed before it.
        if (!line.empty() && measure(trimRight(line + c)) > maxWidth) {
            lines.push_back(trimRight(line));
            line.clear();
        }
        line += c;
    }
}

void wrapParagraph(std::string_view paragraph, float maxWidth, const LineBreaker::Measure& measure,
                   std::vector<std::string>& lines) {
    std::string line;
    for (const std::string& piece : pieces(paragraph)) {
        if (measure(trimRight(line + piece)) <= maxWidth) {
            line += piece;
            continue;
        }
        if (!line.empty()) {
            lines.push_back(trimRight(line));
            line.clear();
        }
        // The piece failed together with the old line's text, so it is measured again alone before
        // it is cut.
        if (measure(trimRight(piece)) <= maxWidth) {
            line = piece;
        } else {
            breakPiece(piece, maxWidth, measure, lines, line);
        }
    }
    // Pushed even when empty, so a blank paragraph keeps its line.
    lines.push_back(trimRight(line));
}

}  // namespace

std::vector<std::string> LineBreaker::breakLines(const std::string& text, float maxWidth, const Measure& measure) {
    std::vector<std::string> lines;
    std::string_view rest = text;
    while (true) {
        const size_t end = rest.find('\n');
        // Without a newline `end` is npos and substr takes all the rest. "a\n" gives two lines,
        // "a" and "".
        const std::string_view paragraph = rest.substr(0, end);
        if (maxWidth > 0) {
            wrapParagraph(paragraph, maxWidth, measure, lines);
        } else {
            lines.emplace_back(paragraph);
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace engine
