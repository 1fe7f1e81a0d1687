#pragma once

#include "game/round/HeaderLayer.h"

// The training rounds' header: the training line's strip, and an arrow that can point at
// the timer while the script explains it.
class TutorialHeaderLayer : public HeaderLayer {
public:
    static constexpr int TAG_ARROW = 66;

    static TutorialHeaderLayer* create() { return engine::createRef<TutorialHeaderLayer>(); }
    const char* getClassName() const override { return "TutorialHeaderLayer"; }

    void showTimerArrow();
    void removeArrow() { removeChildByTag(TAG_ARROW); }

protected:
    std::string backgroundPicture() const override { return "tutorial/hdr_bg04.jpg"; }
};
