#pragma once

#include "engine/core/Layer.h"
#include "game/session/BackKeyHandler.h"

class AudioManager;
class DataManager;
class StageManager;

// The route map: four line panels under the menus' status bar, each showing its cleared
// stations and won stars and opening its line when tapped anywhere.
class AreaSelectScene : public engine::Layer, public BackKeyHandler {
public:
    enum Tag { TAG_BG = 18, TAG_ROUTE = 19, TAG_STATUS_BAR = 28 };

    static engine::Scene* createScene();
    static AreaSelectScene* create();
    bool init() override;
    const char* getClassName() const override { return "AreaSelectScene"; }

    void showBg();
    void showRoute();

    // Esc does what the status bar's back button does: back to the title.
    void onBackKey() override;

private:
    engine::Node* createPanel(const char* picture, const char* lineName, int line, float top);
    void selectLine(int line);

    // The part of the design area on screen, taken once in init.
    engine::Rect visible_;
    DataManager* dataManager_ = nullptr;
    StageManager* stageManager_ = nullptr;
    AudioManager* audioManager_ = nullptr;
};
