#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "game/play/Round.h"
#include "game/play/RoundRecorder.h"
#include "game/round/CarDoors.h"
#include "game/round/HandTable.h"
#include "game/round/RoundResult.h"
#include "game/round/RoundTags.h"
#include "game/session/BackKeyHandler.h"

class BlockObj;
class CarGrid;
class HeaderLayer;
class LandingPreview;
class PassengerHand;
class PassengerListener;
class RewardTexts;
class AudioManager;
class DataManager;
class PauseWindow;
class Platform;
class PlayCounters;
class ResultWindow;
class RoundScript;
class StageManager;
class StarSlots;

// The puzzle round's scene: it applies moves (from the player's hand, PassengerHand) to the
// round's rules (Round) and plays what happened on its views. The car, the platform, the counters, the
// stars, the header and the windows only show what they are told.
class GameScene : public engine::Layer, public RoundTags, public BackKeyHandler, public HandTable {
public:
    static constexpr int DOOR_ACTION_TAG = CarDoors::ACTION_TAG;
    static const std::vector<std::vector<int>>& BLOCKS_TABLE;

    // Every move a round's scene applies, with the round's step it was applied at.
    using MoveObserver = std::function<void(const Round& round, const RoundMove& move)>;
    static void setMoveObserver(MoveObserver observer);

    // nullptr (with a log line) when the station's data cannot be read.
    static engine::Scene* createScene();
    static GameScene* create();
    GameScene();
    ~GameScene() override;
    bool init() override;
    void onExit() override;
    const char* getClassName() const override { return "GameScene"; }
    // Why the last round could not be built ("" when it could).
    static const std::string& lastError();

    // The round's rules and state, as the screen shows them.
    const Round& play() const override { return *round_; }
    Round& play() { return *round_; }
    // The passenger's sprite, nullptr once it is gone.
    BlockObj* spriteOf(int id) const override;
    const CarGrid& carGrid() const { return *grid_; }
    const LandingPreview& preview() const { return *preview_; }
    void apply(const RoundMove& move) override;

    // Flow.
    void startGame();
    void update(float dt) override;
    void hurryUp();
    void pauseGame();
    virtual void resumeGame();
    bool getIsPause() const { return isPause_; }
    void setIsPause(bool pause) { isPause_ = pause; }
    // The touch that held a dragged passenger never ends when the game leaves the screen;
    // a round whose clock ran comes back paused.
    virtual void gameForeground();
    bool clockRuns() const;
    // The back key presses what a player would: OK on the result, resume on the pause
    // window, else the pause button.
    void onBackKey() override;

protected:
    static void clearLastError();
    // What a training round sets up and shows otherwise.
    virtual RoundSetup makeSetup() const;
    virtual const RoundScript* script() const { return nullptr; }
    virtual std::string carPicture() const;
    virtual std::string doorPicture(bool left) const;
    virtual HeaderLayer* createHeader() const;
    virtual BlockObj* createPassenger(int id, const PassengerKind& kind, PassengerListener& hand);
    virtual std::string screenName() const;
    // Called once the countdown has opened the board and the timer runs.
    virtual void onBoardOpened() {}
    // Called after a move was taken, with what it did.
    virtual void onMoveTaken(const RoundMove&) {}
    // Called as the result window starts to show its stars.
    virtual void onResultStars() {}
    // The result's OK: where the player goes from the result window.
    virtual void leaveAfterResult();
    // What time-up leads to: the doors close and the result window opens.
    virtual void showRoundEnd() { closeDoorForResult(); }
    RoundResult result() const;
    void play(const RoundEvents& events);

private:
    bool build();
    void showHeader();
    void showPlatHome();
    void showDoor();
    void showPauseBtn();
    void createNextTrainBtn();
    void enableNextTrainBtn(bool enable);
    void slideCarOut();
    void slideCarIn();
    void closeDoorForResult();
    void showResult();
    void updateStageData();
    void keepBestRound();
    void playEvent(const RoundEvent& event);
    void showPlaced(BlockObj& block, const RoundEvent& event);
    void showComboFormed(const RoundEvent& event);
    // A point on the closed doors: `belowCells` under the middle of the cells' lowest row, but
    // at least `aboveFloor` over the car's floor.
    engine::Vec2 onCarDoors(float belowCells, float aboveFloor) const;
    void showCarClosed(bool closed);
    void showComboBroken(const RoundEvent& event);
    void showThrown(BlockObj& block);
    void putBackInView(BlockObj& block);
    RoundEvents applyNow(const RoundMove& move);
    // A short buzz of the phone, unless the player switched it off.
    static void buzz(int milliseconds);

    // The part of the design area on screen, taken once in init.
    engine::Rect visible_;
    DataManager* dataManager_ = nullptr;
    StageManager* stageManager_ = nullptr;
    AudioManager* audioManager_ = nullptr;
    bool isPause_ = false;

    std::optional<Round> round_;
    RoundRecorder recorder_;  // the round as played, kept when it sets a best score
    std::vector<BlockObj*> sprites_;  // by passenger id; nullptr once gone
    std::vector<BlockObj*> leaving_;  // the passengers riding out with the car
    std::unique_ptr<CarDoors> doors_;
    std::unique_ptr<CarGrid> grid_;
    std::unique_ptr<LandingPreview> preview_;
    std::unique_ptr<PassengerHand> hand_;
    std::unique_ptr<RewardTexts> rewards_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<PlayCounters> counters_;
    std::unique_ptr<StarSlots> stars_;
    std::unique_ptr<PauseWindow> pauseWindow_;
    std::unique_ptr<ResultWindow> resultWindow_;
};
