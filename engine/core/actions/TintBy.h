#pragma once

#include "engine/core/actions/TintTo.h"

namespace engine {

// Tints its target by adding the deltas to its colour at the start (each channel kept
// within 0..255).
class TintBy : public TintTo {
public:
    static TintBy* create(float duration, int deltaR, int deltaG, int deltaB);
    TintBy() : TintTo(false) {}
    bool init(float duration, int deltaR, int deltaG, int deltaB) {
        return initTint(duration, deltaR, deltaG, deltaB);
    }
};

}  // namespace engine
