#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "game/round/CarGrid.h"

// One step of a training round's script. While the round is at a step, the player practises
// what the step names; once that is done (or straight away for a step without practice) its
// window opens, and its OK leads on as the step says.
struct TutorialStep {
    enum class Practice { NONE, PLACE, THROW };
    enum class Resume { NONE, PASSENGERS, ALL };
    enum class Point { NONE, POOL, TRASH, FINGER };

    // What is practised before the window, and where the passenger goes.
    Practice practice = Practice::NONE;
    CellIndex target{0, 0};
    // The passengers already in the car stay where they are meanwhile.
    bool keepsPlaced = false;
    // The picture of the passenger the finger drags, and where the finger ends on its target.
    const char* ghostFrame = nullptr;
    engine::Vec2 fingerOffset;

    // The window: none runs the step at once.
    const char* text = nullptr;
    // The window instead, after a failed round: it praises nothing the round did not do.
    const char* failedText = nullptr;
    float height = 0;
    // Before the window: the arrow and the finger go; an arrow points at the round's timer.
    bool clearsPointers = false;
    bool pointsAtTimer = false;

    // After its OK.
    Resume resume = Resume::NONE;
    Point point = Point::NONE;
    bool opensNext = false;
    // The tutorial's progress saved (0 for none), and the play context's items dropped.
    int finishes = 0;
    bool dropsItems = false;
};

// The two training rounds' scripts, and what they fix for both.
struct TutorialSteps {
    static constexpr int TIME_LIMIT = 45;

    static const std::vector<TutorialStep>& of(bool firstRound);
    // The step whose window follows the result: from there on the round is free play.
    static int resultStep(bool firstRound);
};
