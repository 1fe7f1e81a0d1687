#pragma once

#include <vector>

// Why a move was not taken.
enum class Refusal {
    None,
    NotWaiting,   // the passenger in the next slot cannot be moved yet
    BoardLocked,  // the countdown runs, or another passenger is held
    CarAway,      // the car is changing
    TimeUp,
    NoFit,       // the passenger does not fit there
    NotHeld,     // the move needs the passenger in hand
    NotAllowed,  // the training script does not take this move now
};

// What happened in the round, in the order it happened. Passengers are named by id.
struct RoundEvent {
    enum class Kind {
        BoardOpened,
        Lifted,        // passenger picked up; value: the points its cells gave (from the car)
        PutBack,       // passenger back where the lift began
        Mirrored,      // passenger mirrored and back in the pool
        Thrown,        // passenger handed to the police
        CellTaken,     // column, row
        CellFreed,     // column, row
        Placed,        // passenger stands at column, row; value: its points
        ComboFormed,   // passenger and other; value: the combo's score
        ComboBroken,   // passenger and other; value: the combo's score
        ScoreChanged,  // value: the new score
        CarFull,
        CarSent,           // the next-car button
        CarLeft,           // the car at the platform was tallied and leaves; value: full cars so far
        PassengerGone,     // passenger left with its car
        CarComing,         // an empty car slides in
        CarArrived,        // its doors open
        CarReady,          // the board answers again
        PassengerWaiting,  // passenger moved into the pool
        PassengerDrawn,    // passenger drawn into the next slot
        StarWon,           // value: the achievement
        StarLost,          // value: the achievement
        SecondPassed,      // value: whole seconds left
        HurryUp,
        TimeUp,
        Refused,  // reason
    };

    Kind kind;
    int passenger = -1;
    int other = -1;
    int column = 0;
    int row = 0;
    int value = 0;
    Refusal reason = Refusal::None;
};

using RoundEvents = std::vector<RoundEvent>;
