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
    static constexpr const char* OK_PATH = "NoticeWindow/OkMenu/OkBtn";
    static constexpr float WIDTH = 505;

    // The backdrop, named NAME, is added to `parent`; OK runs `onOk` and then removes it.
    static void open(engine::Node& parent, const std::vector<std::string>& lines, std::function<void()> onOk);
};
