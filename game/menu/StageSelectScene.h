#pragma once

#include "engine/core/Layer.h"
#include "game/session/BackKeyHandler.h"

class HeaderStatusLayer;
class LineMapLayer;
namespace engine {
class Scene;
}

// The screen of one line map under the menus' status bar.
class StageSelectScene : public engine::Layer, public BackKeyHandler {
public:
    static constexpr const char* NAME = "StageSelectScene";
    static constexpr int TAG_LINE_MAP = 20;
    static constexpr int TAG_STATUS_BAR = 28;

    // The training line's map is built above the menus; the app hands its maker in.
    using LineMapMaker = LineMapLayer* (*)();
    static void setTrainingLineMaker(LineMapMaker maker);

    static engine::Scene* createScene();
    static StageSelectScene* create();
    bool init() override;
    const char* getClassName() const override { return NAME; }

    void showStageSelect();
    void showStageSelectTutorial();
    bool isStageWindow() const;
    // Discards the stage window as its cancel does.
    void removeStageSelectWindow();
    int getCost() const;

    // Closes the topmost window, else does what the status bar's back button does.
    void onBackKey() override;

    LineMapLayer* getLineMap() const;
    HeaderStatusLayer* getStatusBar() const;

private:
    void addStatusBar();
    void addLineMap(LineMapLayer* line);
};
