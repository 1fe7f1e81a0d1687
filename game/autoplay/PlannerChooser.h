#pragma once

#include "game/autoplay/MoveChooser.h"
#include "game/autoplay/PackPlanner.h"

// The careful player: its PackPlanner knows the passengers every block set serves and the
// combo table, learns each passenger it sees and moves every 1.2 s.
class PlannerChooser : public MoveChooser {
public:
    static constexpr float ACTION_INTERVAL = 1.2f;

    explicit PlannerChooser(const Round& round);

    PlayerMove choose(const Round& round) override;
    float pause() override { return ACTION_INTERVAL; }

private:
    PackPlanner planner_;
};
