/*
 * Checks the array of passenger descriptions entry by entry, then compares the whole array with
 * its copy kept as quoted lines. `check` sends each string through `checkText`, which applies the
 * `DataRules` description rule and counts sentences. `parseCodeList` turns the copy back into
 * plain strings, so the two lists can be compared in a single step. Faults go to the shared
 * collector and do not stop the run.
 */
#include "tools/checkdata/BlockTextChecker.h"

#include <sstream>

#include "game/data/DataRules.h"
#include "tools/checkdata/GameFacts.h"

namespace checkdata {

using engine::Value;

namespace {

constexpr int MAX_SENTENCES = 3;

int countSentences(const std::string& text) {
    int count = 0;
    for (const char* end : {"。", "！", "？"}) {
        // In UTF-8 each mark is three bytes, and a match cannot start inside one, so stepping a
        // single byte counts no mark twice. Words after the last mark add nothing, and "！？" counts
        // as two sentences.
        for (size_t at = text.find(end); at != std::string::npos; at = text.find(end, at + 1)) ++count;
    }
    return count;
}

}  // namespace

void BlockTextChecker::check(const Value& root, const std::optional<std::string>& codeText) {
    const auto& list = root.asValueVector();
    if (root.getType() != Value::Type::Vector || static_cast<int>(list.size()) != facts::PASSENGERS) {
        faults_.add(Place{FILE}, "is not an array of " + std::to_string(facts::PASSENGERS) + " texts");
    }
    std::vector<std::string> texts;
    for (size_t i = 0; i < list.size(); ++i) {
        const Place place = Place{FILE}.atEntry(static_cast<int>(i));
        // Added before the type test, so text i stays at index i for the comparison with the copy.
        texts.push_back(list[i].asString());
        if (list[i].getType() != Value::Type::String) {
            faults_.add(place, "is not a string");
        } else {
            checkText(texts.back(), place);
        }
    }
    if (!codeText) {
        faults_.add(Place{CODE_FILE}, "missing");
    } else if (parseCodeList(*codeText) != texts) {
        faults_.add(Place{CODE_FILE}, std::string("does not hold the texts of ") + FILE + ", in order");
    }
}

void BlockTextChecker::checkText(const std::string& text, const Place& place) {
    if (const std::string fault = DataRules::DESCRIPTION.fault(text); !fault.empty()) {
        faults_.add(place, std::string(DataRules::DESCRIPTION.field) + " " + fault);
    }
    const int sentences = countSentences(text);
    if (sentences < 1 || sentences > MAX_SENTENCES) {
        faults_.add(place, "has " + std::to_string(sentences) + " sentences, not 1 to " +
                               std::to_string(MAX_SENTENCES));
    }
}

std::vector<std::string> BlockTextChecker::parseCodeList(const std::string& text) {
    std::vector<std::string> strings;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t open = line.find('"');
        const size_t close = line.rfind('"');
        // `find` gives npos, the largest size_t, when there is no "//", so such a line passes the
        // first test. A "//" after the opening quote belongs to the text and is kept.
        if (line.find("//") < open || open == std::string::npos || close == open) continue;
        std::string s;
        for (size_t i = open + 1; i < close; ++i) {
            // The backslash is dropped and the next character taken as it stands, so an escaped
            // quote becomes a plain one.
            if (line[i] == '\\' && i + 1 < close) ++i;
            s += line[i];
        }
        strings.push_back(std::move(s));
    }
    return strings;
}

}  // namespace checkdata
