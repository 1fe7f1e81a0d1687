#pragma once

#include "engine/core/LayerColor.h"

// The dimmed backdrop of every window: swallows every touch that reaches it.
class ModalLayer : public engine::LayerColor {
public:
    static ModalLayer* create();
    bool init() override;
    const char* getClassName() const override { return "ModalLayer"; }
    // Scales the layer, and all it holds, from 0 to 1 about the centre of the visible area.
    void growFromScreenCentre(float seconds);
};
