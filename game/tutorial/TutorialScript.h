#pragma once

#include "game/play/RoundScript.h"

class TutorialGameScene;

// The training round's rules while it teaches: a practice step takes only the move it
// teaches, some steps keep the placed passengers where they are, and the car may be sent
// only in free play.
class TutorialScript : public RoundScript {
public:
    explicit TutorialScript(const TutorialGameScene& lesson) : lesson_(lesson) {}

    bool accepts(const RoundMove& move, const Round& round) const override;
    bool allowsNextCar() const override;

private:
    const TutorialGameScene& lesson_;
};
