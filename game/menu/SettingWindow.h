#pragma once

namespace engine {
class Node;
}

// The settings window over the title: the sound switches, how a round is played, what the
// phone offers (where it does), OK, and the place of a house ad. While it is open the
// setting placement of the native ad replaces the title's.
class SettingWindow {
public:
    // Builds it on a backdrop added to `title` at z and tag `tag`.
    static void open(engine::Node& title, int tag);
    // What OK does: the click, the title's native ad back, the window gone. The back key
    // closes it the same way.
    static void close(engine::Node& backdrop);
};
