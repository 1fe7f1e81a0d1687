#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Splits text into lines: at every "\n", and where a line would grow wider than the
// wrapping width. Latin text breaks between words. Japanese breaks between the phrases a
// text's break offsets mark, or, for a text without them, between any two characters; in
// both, closing marks (、。」ー small kana ...) never start a line and opening brackets never
// end one. A phrase wider than the line breaks by those rules alone.
class LineBreaker {
public:
    using Measure = std::function<float(const std::string& line)>;
    // Ascending byte offsets into the whole text at which a line may start.
    using Offsets = std::vector<size_t>;

    // maxWidth <= 0 breaks at "\n" only.
    static std::vector<std::string> breakLines(const std::string& text, float maxWidth,
                                               const Measure& measure, const Offsets* breaks = nullptr);
    // Whether a line may start with this character or end with it (one UTF-8 character).
    static bool mayStartLine(const std::string& character);
    static bool mayEndLine(const std::string& character);
};

}  // namespace engine
