#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

// The window of the two sound switches, shared by the settings and the pause windows: a
// 505 x 675 frame 160 below the top of the screen with its title, two green rules, and
// BGM and SE each with its switch, then the box the ads share. A tap on a switch plays
// exactly one click, and none when it turns the effects off.
class SoundSwitchWindow {
public:
    static constexpr float WIDTH = 505, HEIGHT = 675;

    struct Built {
        engine::Node* frame;
        float seBottom;  // the bottom edge of the switches ("SE" or the last further row), in the frame
    };
    enum class AdBox { KEEP, DROP };
    // A further on/off switch under the sound switches, its toggle named `name`.
    struct Switch {
        std::string label;
        std::string name;
        std::function<bool()> isOn;
        std::function<void(bool)> set;
    };
    static constexpr float SWITCH_ROW = 90;
    // The frame, not yet added to any parent. With no ad to show, DROP ends the frame under
    // the switches (same top), so no empty box is left below them. Each further switch
    // makes the frame SWITCH_ROW taller downwards.
    static Built create(const std::string& title, AdBox adBox = AdBox::KEEP, const std::vector<Switch>& more = {});
};
