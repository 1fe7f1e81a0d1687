#pragma once

#include <memory>

#include "game/round/CarGrid.h"
#include "game/round/GameScene.h"
#include "game/tutorial/TutorialScript.h"
#include "game/tutorial/TutorialSteps.h"

// A training round: the normal round on the training line's stations, 45 s long, running
// the round half of the tutorial script. Explanation windows pause the round; in a practice
// step only the taught move is taken (TutorialBlockObj), a finger and a blinking ghost show
// it (TutorialScript), and the timer stays stopped until free play.
class TutorialGameScene : public GameScene {
public:
    static constexpr int TAG_GHOST = 48;
    static constexpr int TAG_FINGER = 50;
    static constexpr int TAG_ARROW = 51;
    static constexpr int TAG_SCRIPT = 70;
    static const std::vector<std::vector<int>>& BLOCKS_TABLE;

    // What a practice step accepts.
    using Practice = TutorialStep::Practice;

    // nullptr (with GameScene::lastError) when the station's data cannot be read.
    static engine::Scene* createScene();
    static TutorialGameScene* create();
    const char* getClassName() const override { return "TutorialGameScene"; }

    virtual int getShowTutoWindowNum() const { return step_; }
    virtual void setShowTutoWindowNum(int step) { step_ = step; }

    // The script's next window (or silent step) for the current step; pauses the round.
    void showTutorialWindow();
    void showFinger();
    void showMoveBlockArrow();
    void showTrashBoxArrow();
    void showResultOkBtnArrow();
    void removeArrow() { removeChildByTag(TAG_ARROW); }

    Practice practice() const;
    // Whether a drop that snaps to `cell` is the one the placement practice asks for.
    bool isTarget(std::optional<CellIndex> cell) const;
    // Whether passengers already in the car stay where they are in this step.
    bool keepsPlacedPassengers() const;
    // The timer runs and the next-car button answers only in free play.
    bool inFreePlay() const;
    // The placement practice's target cell.
    CellIndex targetCell() const;

    // Before free play only the passengers come back to life; the timer stays stopped.
    void resumeGame() override;
    // The back key does nothing while the script waits for its OK.
    void onBackKey() override;

protected:
    RoundSetup makeSetup() const override;
    const RoundScript* script() const override { return &script_; }
    std::string carPicture() const override { return "tutorial/puzzule_bg4.jpg"; }
    std::string doorPicture(bool left) const override { return left ? "pzl/door_l.png" : "pzl/door_r.png"; }
    HeaderLayer* createHeader() const override;
    BlockObj* createPassenger(int id, const PassengerKind& kind, PassengerListener& hand) override;
    std::string screenName() const override;
    void onBoardOpened() override { showTutorialWindow(); }
    void onMoveTaken(const RoundMove& move) override;
    void onResultStars() override;
    void leaveAfterResult() override;

private:
    // Windows follow the training station; the touch rules follow the tutorial's progress.
    static bool firstRound();
    static bool firstLesson();
    // The step of the lesson's script the round is at; none past its end.
    const TutorialStep* lessonStep() const;
    void afterStep(const TutorialStep& step);
    void freeze();
    void resumePassengers();
    void resumeAll();
    void removeFinger();
    void finishTutorialStep(int progress);
    void showResultButtons(bool shown);

    int step_ = 0;
    TutorialScript script_{*this};
};
