/*
 * Reads the summary line of a round back into an outcome, accepting only the word "round" followed
 * by every key in the fixed order. An example is "round line=1 stage=2 score=300 cars=4 full=1
 * combos=0 cleared=1 stars=101".
 */
#include "game/play/RoundOutcome.h"

#include <vector>

#include "game/play/RecordWords.h"

namespace {

constexpr const char* KEYS[] = {"line", "stage", "score", "cars", "full", "combos", "cleared", "stars"};
// Positions in KEYS, to be kept in step with it.
constexpr size_t LINE = 0, STATION = 1, SCORE = 2, CLEARED = 6, STARS = 7;

}  // namespace

std::optional<RoundOutcome> RoundOutcome::read(const std::string& roundLine) {
    const std::vector<std::string> words = RecordWords::split(roundLine, ' ');
    if (words.size() != std::size(KEYS) + 1 || words[0] != "round") return std::nullopt;
    std::vector<std::string> values;
    for (size_t i = 0; i < std::size(KEYS); ++i) {
        const std::string prefix = std::string(KEYS[i]) + "=";
        const std::string& word = words[i + 1];
        if (word.rfind(prefix, 0) != 0) return std::nullopt;
        values.push_back(word.substr(prefix.size()));
    }
    const std::string& stars = values[STARS];
    if (values[CLEARED] != "0" && values[CLEARED] != "1") return std::nullopt;
    // Stars stay text because each digit is a flag by position: 101 sets the first and third.
    if (stars.size() != 3 || stars.find_first_not_of("01") != std::string::npos) return std::nullopt;
    RoundOutcome outcome;
    for (size_t i = 0; i < std::size(KEYS); ++i) {
        if (i == CLEARED || i == STARS) continue;
        // Cars, full and combos must parse too, though their values are not kept. The upper bound
        // keeps the cast to int exact.
        const auto number = RecordWords::number(values[i], INT32_MAX);
        if (!number) return std::nullopt;
        const int value = static_cast<int>(*number);
        if (i == LINE) outcome.line = value;
        if (i == STATION) outcome.station = value;
        if (i == SCORE) outcome.score = value;
    }
    outcome.cleared = values[CLEARED] == "1";
    for (size_t i = 0; i < 3; ++i) outcome.stars[i] = stars[i] == '1';
    return outcome;
}
