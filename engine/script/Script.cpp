/*
 * Turns script text into a list of commands without running any of them. load reads a whole file
 * and hands its text to parse, which takes it line by line: the first word picks a command kind
 * and an argument shape from a fixed table, readArgument fills the command to match, and leftover
 * words are refused. The first bad line ends the parse with an error, so a caller gets the
 * complete script or none.
 */
#include "engine/script/Script.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {

namespace {

using Kind = Script::Command::Kind;

// TouchPoint is a Point that may be followed by a touch kind. KeyName is checked but stored
// nowhere, since its one table entry already says Back.
enum class Argument { None, Seconds, Point, TouchPoint, Name, KeyName };

// A day of game time: far beyond any session, and far below where counting frames overflows.
constexpr int MAX_WAIT_SECONDS = 24 * 60 * 60;

struct Syntax {
    Kind kind;
    Argument argument;
};

const std::map<std::string, Syntax>& syntaxes() {
    static const std::map<std::string, Syntax> table = {
        {"wait", {Kind::Wait, Argument::Seconds}},       {"down", {Kind::Down, Argument::TouchPoint}},
        {"move", {Kind::Move, Argument::Point}},         {"up", {Kind::Up, Argument::Point}},
        {"tap", {Kind::Tap, Argument::Point}},           {"key", {Kind::Back, Argument::KeyName}},
        {"background", {Kind::Background, Argument::None}}, {"foreground", {Kind::Foreground, Argument::None}},
        {"shot", {Kind::Shot, Argument::Name}},          {"dump", {Kind::Dump, Argument::Name}},
    };
    return table;
}

// The word is read whole before it is converted so that trailing junk counts: for "1.5x" stof uses
// 3 of 4 characters and the result is false. stof also accepts "inf" and "nan", which isfinite
// turns away.
bool readNumber(std::istream& in, float& value) {
    std::string word;
    if (!(in >> word)) return false;
    size_t used = 0;
    try {
        value = std::stof(word, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == word.size() && std::isfinite(value);
}

// Names become file names: no folders, no hidden files.
bool isSafeName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    for (const char c : name) {
        // isalnum is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes, hence the cast.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    }
    return true;
}

// Empty on success, else what is wrong with the arguments.
std::string readArgument(std::istream& in, Argument argument, Script::Command& command) {
    switch (argument) {
        case Argument::None:
            return "";
        case Argument::Seconds:
            return readNumber(in, command.seconds) && command.seconds >= 0 &&
                           command.seconds <= MAX_WAIT_SECONDS
                       ? ""
                       : "needs seconds from 0 to " + std::to_string(MAX_WAIT_SECONDS);
        case Argument::Point:
            return readNumber(in, command.point.x) && readNumber(in, command.point.y) ? "" : "needs X Y";
        case Argument::TouchPoint: {
            if (!readNumber(in, command.point.x) || !readNumber(in, command.point.y)) return "needs X Y";
            std::string kind;
            // No further word is fine: touch keeps its Mouse default.
            if (!(in >> kind)) return "";
            command.touch = Touch::Kind::Finger;
            return kind == "finger" ? "" : "knows only the touch kind finger";
        }
        case Argument::Name:
            return (in >> command.name) && isSafeName(command.name) ? "" : "needs a NAME of letters, digits, _ - .";
        case Argument::KeyName: {
            std::string key;
            in >> key;
            // A missing key leaves the string empty, which matches neither word and so fails too.
            return key == "escape" || key == "back" ? "" : "knows only the key escape";
        }
    }
    return "";
}

}  // namespace

std::optional<Script> Script::parse(const std::string& text, const std::string& sourceName, std::string& error) {
    Script script;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream in(line);
        std::string word;
        // Blank and comment-only lines add no command but still count, so the numbers in errors
        // match the text.
        if (!(in >> word)) continue;
        const auto where = sourceName + ":" + std::to_string(number) + ": ";
        const auto found = syntaxes().find(word);
        if (found == syntaxes().end()) {
            error = where + "unknown command '" + word + "'";
            return std::nullopt;
        }
        Command command;
        command.kind = found->second.kind;
        std::string problem = readArgument(in, found->second.argument, command);
        std::string extra;
        // Looked at only after good arguments, so the first problem is the one reported; "wait 1
        // 2" gives "unexpected '2'".
        if (problem.empty() && in >> extra) problem = "unexpected '" + extra + "'";
        if (!problem.empty()) {
            error = where + "'" + word + "' " + problem;
            return std::nullopt;
        }
        script.commands_.push_back(std::move(command));
    }
    return script;
}

std::optional<Script> Script::load(const std::string& path, std::string& error) {
    // A folder opens as a stream too, and reads as an empty script.
    std::error_code ignored;
    std::ifstream file(path);
    // The error_code overload answers false on failure where the other one would throw.
    if (!std::filesystem::is_regular_file(path, ignored) || !file) {
        error = "cannot read script '" + path + "'";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str(), path, error);
}

}  // namespace engine
