#pragma once

#include <functional>
#include <string>

namespace engine {

// The files shipped with the game come in named groups. A platform that streams them in
// after the first frame (a web page) names at launch the groups still on their way and
// marks each one in as it lands; everywhere else every group is in from the start.
class ShippedFiles {
public:
    static void expect(const std::string& group);
    static void arrive(const std::string& group);
    static bool isIn(const std::string& group);
    // Runs `then` now when the group is in, else once it arrives.
    static void whenIn(const std::string& group, std::function<void()> then);
    // Every group in, nothing waiting (for tests).
    static void reset();
};

}  // namespace engine
