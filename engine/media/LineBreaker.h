#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Splits text into lines: at every "\n", and where a line would grow wider than the
// wrapping width. Latin text breaks between words, Japanese between any two characters,
// except that closing marks (、。」 small kana ...) never start a line and opening
// brackets never end one.
class LineBreaker {
public:
    using Measure = std::function<float(const std::string& line)>;

    // maxWidth <= 0 breaks at "\n" only.
    static std::vector<std::string> breakLines(const std::string& text, float maxWidth, const Measure& measure);
};

}  // namespace engine
