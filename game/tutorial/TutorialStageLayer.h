#pragma once

#include <functional>

#include "game/menu/LineMapLayer.h"

// The training line 研修路線 and the map half of the tutorial script: explanation windows
// over the map, arrows at the next thing to touch, and stations locked until their turn.
// Tutorial progress p (the save's tutorial value) picks the station: station p is the one
// to play, those before it are trained.
class TutorialStageLayer : public LineMapLayer {
public:
    enum Tag { TAG_ARROW = 24, TAG_GUIDANCE = 68 };
    static constexpr const char* LINE_NAME = "研修路線";

    static TutorialStageLayer* create();
    // On a finished tutorial leaves for the area select at once and builds nothing.
    bool init() override;
    const char* getClassName() const override { return "TutorialStageLayer"; }

    void openNextStage() override;
    void showStageWindow() override;
    // Nothing on the training line is closed or left by the back key.
    bool closeTopWindow() override { return true; }

    // The next guidance window of the script, or its silent step.
    void showWindow();
    void showNewStageArrow();
    void showPlayBtnArrow();
    void showItemArrow();

    int getShowTutoWindowNum() const { return showTutoWindowNum_; }
    void setShowTutoWindowNum(int step) { showTutoWindowNum_ = step; }
    int getShowWindowNum() const { return showWindowNum_; }
    void setShowWindowNum(int count) { showWindowNum_ = count; }

protected:
    void onStationTap(int stage) override;
    // 研修路線 with 45 s a round; only the score item, free, at the second station; no cancel
    // and no tick taken back.
    StageWindow::Content stageWindowContent() const override;
    // A tick leads the script on, a shortage opens nothing, and play waits for the script.
    StageWindow::Callbacks stageWindowCallbacks() override;
    void showMapGuidance() override { showWindow(); }

private:
    // The window stands clear of `keepClear` (this layer's space) when one is given.
    void openGuidance(const char* text, float height, std::function<void()> afterOk,
                      const engine::Rect& keepClear = {});
    engine::Node* scoreItem() const;
    engine::Rect scoreItemBox() const;

    int showTutoWindowNum_ = 0;
    int showWindowNum_ = 0;
};
