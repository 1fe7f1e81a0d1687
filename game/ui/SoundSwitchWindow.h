#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

// The window of the player's switches, shared by the settings and the pause windows: a
// 505-point wide frame 160 below the top of the screen with its title and a green rule,
// then one row a switch, BGM and SE first, each with its label on the left and its toggle
// on the right, then the box the ads share. A tap on a switch plays exactly one click, and
// none when it turns the effects off.
class SoundSwitchWindow {
public:
    static constexpr float WIDTH = 505;
    // A row's pitch: a toggle is 70 high and takes touches over all of it.
    static constexpr float SWITCH_ROW = 78;

    struct Built {
        engine::Node* frame;
        float seBottom;  // the bottom edge of the last row of switches, in the frame
    };
    enum class AdBox { KEEP, DROP };
    // A further on/off switch under the sound switches, its toggle named `name`.
    struct Switch {
        std::string label;
        std::string name;
        std::function<bool()> isOn;
        std::function<void(bool)> set;
    };
    // The frame, not yet added to any parent. KEEP leaves room under the switches for the
    // ads; with no ad to show, DROP ends the frame under them, so no empty box is left.
    static Built create(const std::string& title, AdBox adBox = AdBox::KEEP,
                        const std::vector<Switch>& more = {});
};
