#pragma once

#include "game/round/BlockObj.h"

// A training round's passenger: drawn and touched as any other; which of its moves a practice
// step takes is the training script's to say (TutorialScript).
class TutorialBlockObj : public BlockObj {
public:
    static TutorialBlockObj* create(int id, const PassengerKind& kind, PassengerListener& listener) {
        return engine::createRef<TutorialBlockObj>(id, kind, listener);
    }
    const char* getClassName() const override { return "TutorialBlockObj"; }
};
