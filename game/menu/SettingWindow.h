#pragma once

namespace engine {
class Node;
}

// The settings window over the title: the two sound switches, OK, and the place of a
// house ad. While it is open the setting placement of the native ad replaces the title's.
class SettingWindow {
public:
    // Builds it on a backdrop added to `title` at z and tag `tag`.
    static void open(engine::Node& title, int tag);
};
