#pragma once

#include "game/menu/StageWindow.h"

class TutorialStageLayer;

// A training station's stage window: its line is 研修路線 with 45 s a round; only the score
// item can be bought, and only on the second visit; it cannot be cancelled; play waits for
// the script and starts the training round.
class TutorialStageWindow : public StageWindow {
public:
    const char* getClassName() const override { return "TutorialStageWindow"; }

    void play() override;
    // A tick cannot be taken back, and a shortage opens no window.
    void toggleItem(int item) override;

protected:
    std::string lineName() const override;
    int timeLimit() const override;
    bool takesTouchOn(int item) const override;
    bool canCancel() const override { return false; }
    Destination roundDestination() const override { return Destination::TRAINING_ROUND; }
    // The score item, the one training buys, costs nothing: the gift coins stay for the
    // first real station.
    int price(int item) const override;

private:
    TutorialStageLayer& line() const;
};
