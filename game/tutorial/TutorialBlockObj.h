#pragma once

#include "game/round/BlockObj.h"

class TutorialGameScene;

// A training round's passenger: in a practice step only the taught move is taken, every
// other drop goes back to where the drag began.
class TutorialBlockObj : public BlockObj {
public:
    static TutorialBlockObj* create(int w, int h);
    const char* getClassName() const override { return "TutorialBlockObj"; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    void dropInsideCar(RoundContext* scene) override;
    void dropOutsideCar(RoundContext* scene) override;

private:
    TutorialGameScene* lesson() const;
    void sendBack(RoundContext* scene);
};
