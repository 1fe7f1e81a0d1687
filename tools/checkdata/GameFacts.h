#pragma once

#include <array>
#include <string_view>

// What the game's code fixes and the data must agree with.
namespace checkdata::facts {

// Passenger texts, block sets and the loading screen's draw all count 28 passengers.
constexpr int PASSENGERS = 28;

struct Line {
    std::string_view file;
    int stations;
};
// StageManager's station counts, which the line maps' station tables match.
constexpr std::array<Line, 4> LINES{{
    {"data/yamanote_stage.plist", 23},
    {"data/saikyo_stage.plist", 17},
    {"data/chuo_stage.plist", 23},
    {"data/sobu_stage.plist", 21},
}};

// The rare passenger lives in code: number 100, every cell of a 7 x 6 box.
constexpr std::string_view RARE_FRAME = "p00_w7_h6.png";
constexpr int RARE_WIDTH = 7;
constexpr int RARE_HEIGHT = 6;

// The training rounds.
constexpr std::string_view TUTORIAL_FILE = "data/tutorial_stage.plist";
constexpr int TUTORIAL_STATIONS = 2;
constexpr int TUTORIAL_MIN_COLUMNS = 5;
constexpr int TUTORIAL_MIN_ROWS = 3;
struct ScriptedFrame {
    int passenger;
    std::string_view frame;
};
// The finger table's ghost frames are the pictures of the passengers served at those steps.
constexpr std::array<ScriptedFrame, 4> TUTORIAL_FRAMES{{
    {0, "p3_w5_h2.png"},
    {1, "p2_w1_h2.png"},
    {4, "p5_w2_h4.png"},
    {8, "p9_w2_h2.png"},
}};
// Round 1 serves 0, 1, 2, 6 and 8 first; round 2 serves 4, then 8, which must be
// placed at row 0, columns 0 and 1, side by side, and form a combo.
constexpr std::array<int, 5> TUTORIAL_ROUND1_SCRIPT{0, 1, 2, 6, 8};
constexpr std::array<int, 2> TUTORIAL_ROUND2_SCRIPT{4, 8};

}  // namespace checkdata::facts
