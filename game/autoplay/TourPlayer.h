#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/FrameUpdate.h"
#include "game/autoplay/MoveChooser.h"
#include "game/autoplay/TouchHand.h"

class AutoPlayer;
class LineMapLayer;
namespace engine {
class Node;
}

// Plays the whole game from the splash as a person would, through taps and the back key
// only: start on the title, the line with the next station to clear on the area select,
// that station on its map, items in the stage window when the coins allow and a failed try
// says they help, every small window closed, each round played by an AutoPlayer of the kind chosen and
// left by the result's OK.
class TourPlayer {
public:
    // A person's pause between two taps on a menu.
    static constexpr float TAP_PAUSE = 0.8f;
    using Print = std::function<void(const std::string& line)>;
    using NewScreen = std::function<void(const std::string& screen)>;

    explicit TourPlayer(Print print, NewScreen onNewScreen = nullptr, PlayerKind player = PlayerKind::Planner);
    ~TourPlayer();
    TourPlayer(const TourPlayer&) = delete;
    TourPlayer& operator=(const TourPlayer&) = delete;

    // "tour rounds=N cleared=C stars=S coins=K tutorial=T", stars, coins and tutorial read back
    // from the save files.
    std::string summary() const;

private:
    void tick(float dt);
    void noticeScreen(engine::Node& screen);
    void act(engine::Node& screen);
    void onTitle(engine::Node& title);
    void onAreaSelect(engine::Node& area);
    void onLineMap(LineMapLayer& map);
    void onStageWindow(engine::Node& window);
    void onRound(engine::Node& round);
    void onRoundOver(const std::string& summary);
    bool tapNamed(engine::Node& root, const std::string& name);
    void pressBack();
    // The first station of the line not cleared yet, or -1 when all are.
    static int nextStation(int line, int stations);
    static int nextLine();

    Print print_;
    NewScreen onNewScreen_;
    PlayerKind player_;
    TouchHand hand_;
    std::unique_ptr<AutoPlayer> round_;
    bool roundOver_ = false;
    std::string lastScreen_;
    float sinceTap_ = 0;
    int rounds_ = 0;
    int cleared_ = 0;
    std::map<std::pair<int, int>, int> failures_;  // (line, station) -> failed rounds
    engine::FrameUpdate update_{[this](float dt) { tick(dt); }};
};
