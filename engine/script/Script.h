#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Touch.h"

namespace engine {

// A replayable session, one command a line:
//   wait S | down X Y [finger] | move X Y | up X Y | tap X Y | key escape | background | foreground
//   shot NAME | dump NAME        (# starts a comment)
class Script {
public:
    struct Command {
        enum class Kind { Wait, Down, Move, Up, Tap, Back, Background, Foreground, Shot, Dump };
        Kind kind = Kind::Wait;
        float seconds = 0;  // Wait
        Vec2 point;         // Down, Move, Up, Tap
        Touch::Kind touch = Touch::Kind::Mouse;  // Down
        std::string name;   // Shot, Dump
    };

    // On a bad line: nullopt and a one-line error naming it ("NAME:LINE: ...").
    static std::optional<Script> parse(const std::string& text, const std::string& sourceName,
                                       std::string& error);
    static std::optional<Script> load(const std::string& path, std::string& error);

    const std::vector<Command>& commands() const { return commands_; }

private:
    std::vector<Command> commands_;
};

}  // namespace engine
