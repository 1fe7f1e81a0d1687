#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "tools/checkdata/Faults.h"

namespace checkdata {

// The passengers' descriptions: "data/block_text.plist" (an array of 28 strings, entry i
// describes passenger i) and its C++-ready copy "assets/data/block_text.txt" (one quoted
// string a line) for `LoadingScene::BLOCK_TEXT`. Both must say the same.
class BlockTextChecker {
public:
    static constexpr const char* FILE = "data/block_text.plist";
    static constexpr const char* CODE_FILE = "assets/data/block_text.txt";

    explicit BlockTextChecker(Faults& faults) : faults_(faults) {}

    void check(const engine::Value& root, const std::optional<std::string>& codeText);

    // The quoted strings of the C++ list, unescaped.
    static std::vector<std::string> parseCodeList(const std::string& text);

private:
    void checkText(const std::string& text, const Place& place);

    Faults& faults_;
};

}  // namespace checkdata
