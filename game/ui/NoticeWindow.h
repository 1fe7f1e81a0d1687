#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

// A window of one or two lines of news and one OK, on the dimmed backdrop over all else:
// the game's way of telling the player something went wrong.
struct NoticeWindow {
    static constexpr const char* NAME = "NoticeWindow";
    // Below the backdrop.
    static constexpr const char* OK_PATH = "OkMenu/OkBtn";
    static constexpr float WIDTH = 505;

    // The backdrop, named `name`, is added to `parent`; OK runs `onOk` and then removes it.
    static void open(engine::Node& parent, const std::vector<std::string>& lines, std::function<void()> onOk,
                     const std::string& name = NAME);
};
