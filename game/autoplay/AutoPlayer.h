#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameUpdate.h"
#include "engine/core/Geometry.h"
#include "game/autoplay/MoveChooser.h"
#include "game/autoplay/TouchHand.h"
#include "game/rules/CarModel.h"

class BlockObj;
class GameScene;
class Round;

// Plays a round as a person would, through touches only, on what a player sees: the car,
// the waiting and the next passenger, the combo table and the station's goals. Its
// MoveChooser (the planner, or a person's pace) picks the move: drag the waiting passenger
// into the car, mirror it with a tap, throw it onto the trash box, or send the car away,
// and how long to wait before the next; a drag takes 0.4 s of finger movement. In a
// training round it follows the script first, so it passes the tutorial on its own.
class AutoPlayer {
public:
    static constexpr float DRAG_SECONDS = 0.4f;

    // Called once with the summary line when the round is over.
    using Finished = std::function<void(const std::string& summary)>;
    // Called at the round's key moments: "start", "first-placement", "full-car", "time-up",
    // "result" (the result window, complete).
    using Moment = std::function<void(const std::string& moment)>;

    explicit AutoPlayer(Finished onFinished, Moment onMoment = nullptr, PlayerKind kind = PlayerKind::Planner);
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // "round line=L stage=S score=N cars=C full=F combos=K cleared=0|1 stars=XYZ"
    static std::string summarize(const GameScene& round);

private:
    void tick(float dt);
    void noticeMoments(const GameScene& scene);
    void moment(const std::string& name);
    void act(GameScene& round);
    // A training round's script: its windows are read and closed, its practice done as its
    // finger and ghost show. True while the script, not the planner, leads.
    bool resumeIfPaused(GameScene& round);
    bool followScript(GameScene& round);
    MoveChooser& chooserFor(const Round& round);
    void startAction(const Round& round);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void tap(engine::Vec2 at);
    void place(GameScene& round, BlockObj& waiting, CarModel::Placement at);
    void throwAway(GameScene& round, BlockObj& waiting);
    void sendCar(GameScene& round);

    Finished onFinished_;
    Moment onMoment_;
    std::vector<std::string> momentsSeen_;
    TouchHand hand_;
    float sinceAction_ = 0;
    float pause_ = 0;  // the first action comes at once
    float sinceTimeUp_ = 0;
    PlayerKind kind_;
    std::unique_ptr<MoveChooser> chooser_;
    bool finished_ = false;
    engine::FrameUpdate update_{[this](float dt) { tick(dt); }};
};
