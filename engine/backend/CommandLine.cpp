/*
 * Turns the program's arguments into calls of handlers that were registered beforehand. addFlag
 * and addOption append to one list, and parse walks argv from index 1, looks up each word by its
 * exact name, gathers the value and lets apply run the handler at once. Handlers therefore run in
 * command-line order, and those ahead of a bad word have already run when the error text comes
 * back. The static readers serve such handlers and refuse text that is not wholly a value.
 */
#include "engine/backend/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// from_chars skips no blanks and takes no plus sign, and the stop check refuses leftovers: "12"
// gives 12, while "12px", "+12" and "" give nullopt. A number too large for T is reported through
// problem.
template <class T>
std::optional<T> parseWhole(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    if (text.empty() || problem != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

void CommandLine::addFlag(const std::string& name, const std::string& help, std::function<void()> handler) {
    // The null value handler is what marks a flag: parse and apply tell the two kinds apart by
    // which handler is set.
    options_.push_back({name, "", help, std::move(handler), nullptr, 0});
}

void CommandLine::addOption(const std::string& name, const std::string& valueName, const std::string& help,
                            ValueHandler handler, int valueCount) {
    options_.push_back({name, valueName, help, nullptr, std::move(handler), valueCount});
}

// The first match wins when a name was added twice. The pointer leads into options_, so it holds
// only until another option is added.
const CommandLine::Option* CommandLine::find(const std::string& name) const {
    for (const Option& option : options_) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

std::string CommandLine::parse(int argc, const char* const* argv) const {
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        std::optional<std::string> value;
        // Split at the first '=', so "--a=b=c" is option "--a" with value "b=c".
        if (const size_t equals = word.find('='); word.starts_with("--") && equals != std::string::npos) {
            value = word.substr(equals + 1);
            word.resize(equals);
        }
        const Option* option = find(word);
        if (!option) return (word.starts_with("-") ? "unknown option '" : "unexpected argument '") + word + "'";
        if (option->value && !value) {
            // With argc 4, an option of two words at index 2 fails here, since only argv[3] is
            // left.
            if (i + option->valueCount >= argc) return "option " + word + " needs a value " + option->valueName;
            value = argv[++i];
            for (int more = 1; more < option->valueCount; ++more) *value += std::string(" ") + argv[++i];
        }
        if (std::string error = apply(*option, value); !error.empty()) return error;
    }
    return "";
}

std::string CommandLine::apply(const Option& option, const std::optional<std::string>& value) const {
    if (option.flag) {
        if (value) return "option " + option.name + " takes no value";
        option.flag();
        return "";
    }
    if (!option.value(*value)) return "bad value '" + *value + "' for " + option.name + " " + option.valueName;
    return "";
}

std::string CommandLine::usage() const {
    std::string text = "usage: " + program_ + " [OPTIONS]\n";
    for (const Option& option : options_) {
        std::string left = "  " + option.name + (option.valueName.empty() ? "" : " " + option.valueName);
        // Help starts at column 24, or one space after a longer left part.
        left.resize(std::max<size_t>(left.size() + 1, 24), ' ');
        text += left + option.help + "\n";
    }
    return text;
}

std::optional<int> CommandLine::parseInt(const std::string& text) { return parseWhole<int>(text); }

std::optional<uint32_t> CommandLine::parseUnsigned(const std::string& text) { return parseWhole<uint32_t>(text); }

// strtof, not from_chars: the web build's C++ library has no floating from_chars.
std::optional<float> CommandLine::parseNumber(const std::string& text) {
    // strtof would skip leading blanks and accept a plus sign; refusing them keeps the rules of
    // parseWhole.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+')
        return std::nullopt;
    char* stop = nullptr;
    errno = 0;
    const float value = std::strtof(text.c_str(), &stop);
    // strtof sets errno only on failure, hence the reset above. It also reads "inf" and "nan",
    // which isfinite turns away.
    if (stop != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<Size> CommandLine::parseSize(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    // "800x600" splits into 800 and 600. A second 'x' ends up in the height text and makes
    // parseInt fail.
    const auto width = parseInt(text.substr(0, x));
    const auto height = parseInt(text.substr(x + 1));
    constexpr int largest = 16384;
    if (!width || !height || *width < 1 || *height < 1 || *width > largest || *height > largest) return std::nullopt;
    return Size(static_cast<float>(*width), static_cast<float>(*height));
}

}  // namespace engine
