#pragma once

#include <string>

#include "engine/core/Layer.h"

namespace engine {
class Label;
class ProgressTimer;
}  // namespace engine

// The screen between the splash and the title: a random line's header with one of its
// stations, a bar timed to fill in five steps over five seconds, and a random passenger
// on its description card. The bar is not tied to any loading work. From the second launch
// on a tap goes on to the title.
class LoadingScene : public engine::Layer {
public:
    // Entry i describes passenger i of "data/blocks.plist".
    static const char* const BLOCK_TEXT[28];
    static constexpr int STEP_PERCENT = 20;
    static constexpr float STEP_SECONDS = 1.0f;
    static constexpr float AD_DELAY_SECONDS = 1.0f;

    static engine::Scene* createScene();
    static LoadingScene* create();
    bool init() override;
    const char* getClassName() const override { return "LoadingScene"; }

    void createHeader();
    void createBlock();
    void showHouseAd();

    static std::string getStageFilename(int line);

private:
    void advanceBar();

    // The part of the design area on screen, taken once in init.
    engine::Rect visible_;
    int progress_ = 0;
    engine::ProgressTimer* bar_ = nullptr;
    engine::Label* percentage_ = nullptr;
};
