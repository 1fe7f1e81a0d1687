#pragma once

#include "engine/core/Layer.h"

// The maker's picture for 1.5 s, then the loading screen (which fades in); from the second
// launch on a tap moves on at once.
class SplashScene : public engine::Layer {
public:
    static constexpr float SHOW_SECONDS = 1.5f;

    static engine::Scene* createScene();
    static SplashScene* create();
    bool init() override;
    const char* getClassName() const override { return "SplashScene"; }

    void gameStart(float dt);
};
