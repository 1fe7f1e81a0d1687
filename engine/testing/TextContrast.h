#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class Node;
class ScenarioDriver;

// Measures how well each text on a screen stands out, as the ratio of relative luminances
// (WCAG): an outlined text (2 pixels and wider) its fill against its outline, any other its
// fill against the median of the frame's pixels under its box, drawn with the text hidden.
// Texts need 4.5:1, large ones (24 points and up) 3:1; those of disabled buttons nothing.
class TextContrast {
public:
    static constexpr float NEEDED = 4.5f;
    static constexpr float NEEDED_LARGE = 3.0f;
    static constexpr float LARGE_POINTS = 24;
    static constexpr int OUTLINE_PIXELS = 2;

    struct Reading {
        std::string path;  // as ScreenBounds names it
        std::string text;
        float ratio = 0;
        float needed = 0;
    };

    static float luminance(Color3B colour);
    static float ratio(Color3B a, Color3B b);
    // Every shown text below `root` that has pixels on screen, drawing one frame per
    // text without an outline.
    static std::vector<Reading> read(Node& root, ScenarioDriver& driver);
    // Those below what they need.
    static std::vector<Reading> failing(Node& root, ScenarioDriver& driver);
    // One line per reading, for a test's failure message.
    static std::string describe(const std::vector<Reading>& readings);
};

}  // namespace engine
