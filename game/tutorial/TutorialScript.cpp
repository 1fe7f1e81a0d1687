/*
 * Judges a move by the lesson's current step. It keeps no state of its own: the step is asked of
 * the scene at each call, so the rules change as soon as the scene's step does.
 */
#include "game/tutorial/TutorialScript.h"

#include "game/play/Round.h"
#include "game/tutorial/TutorialGameScene.h"

bool TutorialScript::accepts(const RoundMove& move, const Round& round) const {
    using Practice = TutorialGameScene::Practice;
    const Practice practice = lesson_.practice();
    switch (move.kind) {
        case RoundMove::Kind::Lift:
            // Only passengers in the car are held; those elsewhere can still be lifted.
            return !(lesson_.keepsPlacedPassengers() &&
                     round.passenger(move.passenger).place == RoundPassenger::Place::Car);
        case RoundMove::Kind::Drop:
            return practice == Practice::NONE ||
                   (practice == Practice::PLACE && lesson_.isTarget(CellIndex{move.column, move.row}));
        case RoundMove::Kind::Mirror:
            return practice == Practice::NONE;
        case RoundMove::Kind::Throw:
            // Throwing is also open outside practice, whereas a throwing step refuses drops and
            // mirroring.
            return practice != Practice::PLACE;
        case RoundMove::Kind::SendCar:
            return allowsNextCar();
        case RoundMove::Kind::Start:
        case RoundMove::Kind::PutBack:
            break;
    }
    return true;
}

bool TutorialScript::allowsNextCar() const { return lesson_.inFreePlay(); }
