#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// Options of the form --name or --name VALUE (or --name=VALUE). The engine registers
// its own; the game adds its own the same way before parsing.
class CommandLine {
public:
    // Takes the value; false when the value is bad.
    using ValueHandler = std::function<bool(const std::string& value)>;

    explicit CommandLine(std::string program) : program_(std::move(program)) {}

    void addFlag(const std::string& name, const std::string& help, std::function<void()> handler);
    // An option of `valueCount` words; the handler gets them joined by single spaces.
    void addOption(const std::string& name, const std::string& valueName, const std::string& help,
                   ValueHandler handler, int valueCount = 1);

    // "" on success, else a one-line error naming the offending option or value.
    std::string parse(int argc, const char* const* argv) const;
    std::string usage() const;

    // Value readers for handlers: the whole text must be the value.
    static std::optional<int> parseInt(const std::string& text);
    static std::optional<uint32_t> parseUnsigned(const std::string& text);
    static std::optional<float> parseNumber(const std::string& text);
    // "WxH", each side 1 to 16384.
    static std::optional<Size> parseSize(const std::string& text);

private:
    struct Option {
        std::string name, valueName, help;
        std::function<void()> flag;  // set for flags
        ValueHandler value;          // set for options with a value
        int valueCount = 0;
    };
    const Option* find(const std::string& name) const;
    std::string apply(const Option& option, const std::optional<std::string>& value) const;

    std::string program_;
    std::vector<Option> options_;
};

}  // namespace engine
