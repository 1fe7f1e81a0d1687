#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "game/play/RoundRandom.h"
#include "game/round/RoundContext.h"
#include "game/round/RoundData.h"
#include "game/session/BackKeyHandler.h"

class BlockObj;
class CarGrid;
class HeaderLayer;
class ComboBook;
class DataManager;
class AudioManager;
class PassengerSupply;
class PauseWindow;
class ResultWindow;
class ScoreKeeper;
class StageManager;
class StarSlots;
namespace engine {
class Sprite;
}

// The puzzle round: one station from the first countdown until the result takes over.
// The board, supply, combos, score and stars live in collaborators, which GameScene builds
// and wires: they read what they are given and raise what happened. The members below are
// the round's face, which passengers, windows and the application call.
class GameScene : public engine::Layer, public RoundContext, public BackKeyHandler {
public:
    using BlockData = PassengerKind;
    using CellState = GridCell;
    using ComboList = ComboRecord;
    using TrainScore = CarTally;

    static constexpr int DOOR_ACTION_TAG = 1000;
    static const std::vector<std::vector<int>> BLOCKS_TABLE;

    // nullptr (with a log line) when the station's data cannot be read.
    static engine::Scene* createScene();
    static GameScene* create();
    GameScene();
    ~GameScene() override;
    bool init() override;
    const char* getClassName() const override { return "GameScene"; }
    // Why the last round could not be built ("" when it could).
    static const std::string& lastError();

    float getGameTimer() const override { return gameTimer_; }
    virtual void setGameTimer(float seconds) { gameTimer_ = seconds; }
    virtual bool getIsPause() const { return isPause_; }
    void setIsPause(bool pause) override { isPause_ = pause; }
    virtual int getRareNum() const;
    virtual void setRareNum(int count);

    // Flow.
    void startGame();
    void update(float dt) override;
    void hurryUp();
    bool isTimeup() const override { return gameTimer_ <= 0; }
    void createNextTrainBtn();
    void enableNextTrainBtn(bool enable);
    void closeDoorNextTrain();
    void nextTrain();
    void openDoor();
    void closeDoorForResult();
    void showPlatHome();
    void showDoor();
    virtual void gameForeground();
    void setIsMoveBlock(bool locked) override { isMoveBlock_ = locked; }
    bool isMoveBlock() const override { return isMoveBlock_; }
    void setIsFullVehicle(bool full) { isFullVehicle_ = full; }
    bool isFullVehicle() const override { return isFullVehicle_; }

    // Stage data.
    bool readStageData();
    virtual std::string getStageFileName() const;
    // The block sets a station's "block_table" indexes.
    virtual const std::vector<std::vector<int>>& blocksTable() const;
    const std::string& getStationName() const override { return stage_.name; }
    const std::string& getStationNameEn() const { return stage_.nameEn; }
    int getCarWidth() const { return stage_.width; }
    int getCarHeight() const { return stage_.height; }
    float getFullTime() const { return fullTime_; }
    const std::vector<ConditionRecord>& getClearConditions() const override { return stage_.clearConditions; }
    const std::vector<ConditionRecord>& getAchievements() const override { return stage_.achievements; }
    std::vector<BlockData>& getBlockDatas() { return blockDatas_; }

    // Car grid.
    void createCell();
    void createNextCell();
    bool isInCells(const engine::Vec2& point) const override;
    bool isInCells(BlockObj* block) const override;
    bool isCollisionBlock(BlockObj* block) const override;
    void setCellPosition(BlockObj* block) override;
    std::optional<CellIndex> snapCellOf(BlockObj* block) const override;
    void setCellState(BlockObj* block) override;
    void setCellsBlank(int column, int row) override;
    void removeBlockInCells(BlockObj* block) override;
    std::vector<std::vector<CellState>> getCells() const;
    const CarGrid& getCarGrid() const { return *grid_; }
    const std::vector<BlockObj*>& getBlocksInCells() const;
    int currentRideRate() const;

    // Passenger supply.
    void createBlockPool();
    void createTrashBox();
    void createInitBlock();
    void createNextBlock();
    void moveToNextBlock() override;
    bool isBlockPool(BlockObj* block) const override;
    bool isTrashBox(BlockObj* block) const override;
    void changeTrashBox(const std::string& file) override;
    void addRemoveBlocks(BlockObj* block) override;

    // Combos.
    void comboBlocks(BlockObj* block);
    void combo(BlockObj* a, BlockObj* b);
    bool isOverlapCombo(BlockObj* a, BlockObj* b) const;
    void removeCombo(BlockObj* block) override;
    const std::vector<ComboList>& getComboList() const;

    // Score.
    void addScore(int points);
    void decScore(int points);
    void decScore(int points, BlockObj* block) override;
    void trainAggregate();
    void showPlayData();
    int getScore() const override;
    int getPackedVehicleNum() const;
    // Cars tallied with a ride rate above 99.
    int getFullCarCount() const;
    const std::vector<TrainScore>& getTrainScores() const;

    // Header and stars.
    void showHeader();
    void showStars();
    void achieveScore();
    void removeAchieveScore();
    void achieveRideRate();
    void removeAchieveRideRate();
    void achievePackedVehicle();
    void achieveCombo();
    void removeAchieveCombo();
    bool isClear() const override;
    virtual void updateStageData();
    bool hasAchieveStar(int achievement) const override;

    // Windows.
    void showPauseBtn();
    void pauseGame();
    void resumeGame() override;
    virtual void showResult();
    void showResultData() override;
    void showResultStar() override;
    void showResultClearAnim(engine::Sprite* glow) override;
    void showResultStarEffect(engine::Sprite* star) override;
    // The back key presses what a player would: OK on the result, resume on the pause
    // window, else the pause button.
    void onBackKey() override;

    // Seams of a scripted round (the training rounds override them; those the supply and
    // the windows ask are declared in RoundContext).
    // A round time that replaces the stage file's, which is then not read.
    virtual std::optional<int> fixedTimeLimit() const { return std::nullopt; }
    virtual std::string carPicture() const;
    virtual std::string doorPicture(bool left) const;
    virtual HeaderLayer* createHeader() const;
    // Whether the station played becomes the line's current one in the save.
    virtual bool remembersStation() const { return true; }
    bool showsAds() const override { return true; }
    virtual std::string screenName() const;
    // Called once the countdown has opened the board and the timer runs.
    virtual void onBoardOpened() {}
    BlockObj* createPassenger(int w, int h) const override;
    std::optional<PassengerKind> scriptedPassenger() override { return std::nullopt; }
    bool drawsRare() const override { return true; }
    // Whether time-up writes the clear, stars and best score to the save.
    virtual bool recordsResult() const { return true; }
    // Called as the result window starts to show its stars.
    virtual void onResultStars() {}
    void leaveAfterResult() override;
    bool canRetry() const override { return true; }
    bool canLeaveRound() const override { return true; }
    bool sharesStation() const override { return true; }
    // Whether the next-car button's press is honoured now.
    virtual bool allowsNextCar() const { return true; }

protected:
    static void clearLastError();

private:
    void buildCollaborators();
    void onCarFilled();
    void onCarArrived();
    void runDoorMove(engine::Node* door, float dx, float duration, bool withSound,
                     std::function<void()> then);
    float doorTravel() const;

    // The part of the design area on screen, taken once in init.
    engine::Rect visible_;
    DataManager* dataManager_ = nullptr;
    StageManager* stageManager_ = nullptr;
    AudioManager* audioManager_ = nullptr;

    bool isMoveBlock_ = false;
    bool isFullVehicle_ = false;
    bool isPause_ = false;
    float gameTimer_ = 0;
    float fullTime_ = 0;
    bool carTallied_ = false;  // the car at the platform has been tallied

    StageEntry stage_;
    std::optional<RoundRandom> random_;
    std::vector<BlockData> blockDatas_;

    std::unique_ptr<CarGrid> grid_;
    std::unique_ptr<ComboBook> combos_;
    std::unique_ptr<ScoreKeeper> scores_;
    std::unique_ptr<StarSlots> stars_;
    std::unique_ptr<PassengerSupply> supply_;
    std::unique_ptr<PauseWindow> pauseWindow_;
    std::unique_ptr<ResultWindow> resultWindow_;
};
