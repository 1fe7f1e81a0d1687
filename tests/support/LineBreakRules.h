#pragma once

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/media/LineBreaker.h"
#include "engine/nodes/Label.h"

// What a Japanese reader expects of the places a wrapped label breaks its lines: no closing
// mark starts a line, no opening bracket ends one, no word of the hand-kept list is cut
// (a word written "a|b" there only at its mark).
class LineBreakRules {
public:
    explicit LineBreakRules(const std::string& handKeptFile) {
        std::ifstream in(handKeptFile);
        for (std::string line; std::getline(in, line);) {
            line = trimmed(line.substr(0, line.find('#')));
            if (line.empty()) continue;
            Word word;
            for (size_t bar; (bar = line.find('|')) != std::string::npos;) {
                word.marks.push_back(word.text.size() + bar);
                word.text += line.substr(0, bar);
                line.erase(0, bar + 1);
            }
            word.text += line;
            words_.push_back(word);
        }
    }
    size_t wordCount() const { return words_.size(); }

    // Where `label`'s lines were wrapped (not at a "\n"): byte offsets into its text.
    static std::vector<size_t> wraps(const engine::Label& label) {
        const std::string& text = label.getString();
        const std::vector<std::string> lines = label.getLineTexts();
        std::vector<size_t> at;
        size_t cursor = 0;
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            cursor += lines[i].size();
            if (cursor < text.size() && text[cursor] == '\n') {
                ++cursor;
                continue;
            }
            while (cursor < text.size() && text[cursor] == ' ') ++cursor;
            at.push_back(cursor);
        }
        return at;
    }

    // What is wrong with a line break before byte `at` of `text`; empty when nothing.
    std::string faultAt(const std::string& text, size_t at) const {
        size_t end = at;
        while (end > 0 && text[end - 1] == ' ') --end;
        const std::string before = characterBefore(text, end);
        const std::string after = characterAt(text, at);
        if (!engine::LineBreaker::mayEndLine(before)) return "a line ends with " + before;
        if (!engine::LineBreaker::mayStartLine(after)) return "a line starts with " + after;
        for (const Word& word : words_) {
            for (size_t start = text.find(word.text); start != std::string::npos;
                 start = text.find(word.text, start + 1)) {
                const bool inside = start < at && at < start + word.text.size();
                const bool atMark = std::find(word.marks.begin(), word.marks.end(), at - start) != word.marks.end();
                if (inside && !atMark) return "splits " + word.text;
            }
        }
        return "";
    }

private:
    struct Word {
        std::string text;
        std::vector<size_t> marks;  // byte offsets into text
    };

    static std::string trimmed(const std::string& s) {
        const size_t first = s.find_first_not_of(" \t");
        if (first == std::string::npos) return "";
        return s.substr(first, s.find_last_not_of(" \t") - first + 1);
    }
    static bool continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
    static std::string characterAt(const std::string& text, size_t at) {
        size_t end = at + 1;
        while (end < text.size() && continues(text[end])) ++end;
        return at < text.size() ? text.substr(at, end - at) : "";
    }
    static std::string characterBefore(const std::string& text, size_t end) {
        if (end == 0) return "";
        size_t start = end - 1;
        while (start > 0 && continues(text[start])) --start;
        return text.substr(start, end - start);
    }

    std::vector<Word> words_;
};
