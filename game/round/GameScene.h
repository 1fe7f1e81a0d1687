#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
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

// The puzzle round: one station from the first countdown until the result takes over.
// The board, supply, combos, score and stars live in collaborators; the members below
// are the round's face, which passengers, windows and the application call.
namespace engine {
class Sprite;
}

class GameScene : public engine::Layer, public BackKeyHandler {
public:
    using BlockData = PassengerKind;
    using CellState = GridCell;
    using ComboList = ComboRecord;
    using TrainScore = CarTally;

    // Children of the round (tag equals z-order).
    enum Tag {
        TAG_POOL = 34,
        TAG_NEXT_SLOT = 35,
        TAG_CAR = 36,
        TAG_PLATFORM = 38,
        TAG_SHADOW = 39,
        TAG_BLOCK = 42,
        TAG_DOOR_LEFT = 43,
        TAG_DOOR_RIGHT = 44,
        TAG_TRASH = 45,
        TAG_BLOCK_THROWN = 46,
        TAG_NEXT_TRAIN_MENU = 47,
        TAG_BLOCK_DRAGGED = 49,
        TAG_FLOATING_SCORE = 52,
        TAG_HURRY_UP = 53,
        TAG_STAR_2 = 54,
        TAG_STAR_1 = 55,
        TAG_STAR_0 = 56,
        TAG_COMBO_BG = 57,
        TAG_COMBO_NUM = 58,
        TAG_FULL_BG = 59,
        TAG_FULL_NUM = 60,
        TAG_PAUSE_MENU = 61,
        TAG_NOT_YET = 62,
        TAG_START_SIGN = 63,
        TAG_HEADER = 64,
        TAG_HEADER_BG = 65,
        TAG_PAUSE_WINDOW = 67,
        TAG_RESULT_WINDOW = 68,
    };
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

    virtual float getGameTimer() const { return gameTimer_; }
    virtual void setGameTimer(float seconds) { gameTimer_ = seconds; }
    virtual bool getIsPause() const { return isPause_; }
    virtual void setIsPause(bool pause) { isPause_ = pause; }
    virtual int getRareNum() const;
    virtual void setRareNum(int count);

    // Flow.
    void startGame();
    void update(float dt) override;
    void hurryUp();
    bool isTimeup() const { return gameTimer_ <= 0; }
    void createNextTrainBtn();
    void enableNextTrainBtn(bool enable);
    void closeDoorNextTrain();
    void nextTrain();
    void openDoor();
    void closeDoorForResult();
    void showPlatHome();
    void showDoor();
    virtual void gameForeground();
    void setIsMoveBlock(bool locked) { isMoveBlock_ = locked; }
    bool isMoveBlock() const { return isMoveBlock_; }
    void setIsFullVehicle(bool full) { isFullVehicle_ = full; }
    bool isFullVehicle() const { return isFullVehicle_; }

    // Stage data.
    bool readStageData();
    virtual std::string getStageFileName() const;
    // The block sets a station's "block_table" indexes.
    virtual const std::vector<std::vector<int>>& blocksTable() const;
    const std::string& getStationName() const { return stationName_; }
    const std::string& getStationNameEn() const { return stationNameEn_; }
    int getCarWidth() const { return width_; }
    int getCarHeight() const { return height_; }
    float getFullTime() const { return fullTime_; }
    const std::vector<ConditionRecord>& getClearConditions() const { return clearConditions_; }
    const std::vector<ConditionRecord>& getAchievements() const { return achievements_; }
    std::vector<BlockData>& getBlockDatas() { return blockDatas_; }

    // Car grid.
    void createCell();
    void createNextCell();
    bool isInCells(const engine::Vec2& point) const;
    bool isInCells(BlockObj* block) const;
    bool isCollisionBlock(BlockObj* block) const;
    void setCellPosition(BlockObj* block);
    // The cell setCellPosition would snap the passenger to; none when it covers no free cell.
    std::optional<CellIndex> snapCellOf(BlockObj* block) const;
    void setCellState(BlockObj* block);
    void setCellsBlank(int column, int row);
    void removeBlockInCells(BlockObj* block);
    std::vector<std::vector<CellState>> getCells() const;
    const CarGrid& getCarGrid() const { return *grid_; }
    const std::vector<BlockObj*>& getBlocksInCells() const;
    int currentRideRate() const;

    // Passenger supply.
    void createBlockPool();
    void createTrashBox();
    void createInitBlock();
    void createNextBlock();
    void moveToNextBlock();
    bool isBlockPool(BlockObj* block) const;
    bool isTrashBox(BlockObj* block) const;
    void changeTrashBox(const std::string& file);
    void addRemoveBlocks(BlockObj* block);

    // Combos.
    void comboBlocks(BlockObj* block);
    void combo(BlockObj* a, BlockObj* b);
    bool isOverlapCombo(BlockObj* a, BlockObj* b) const;
    void removeCombo(BlockObj* block);
    const std::vector<ComboList>& getComboList() const;

    // Score.
    void addScore(int points);
    void decScore(int points);
    void decScore(int points, BlockObj* block);
    void trainAggregate();
    void showPlayData();
    int getScore() const;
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
    bool isClear() const;
    void updateStageData();
    // Whether the star slot of achievement i (0 to 2) shows a won star.
    bool hasAchieveStar(int achievement) const;

    // Windows.
    void showPauseBtn();
    void pauseGame();
    virtual void resumeGame();
    virtual void showResult();
    void showResultData();
    void showResultStar();
    void showResultClearAnim(engine::Sprite* glow);
    void showResultStarEffect(engine::Sprite* star);
    // The back key presses what a player would: OK on the result, resume on the pause
    // window, else the pause button.
    void onBackKey() override;

    // Seams of a scripted round (the training rounds override them).
    // A round time that replaces the stage file's, which is then not read.
    virtual std::optional<int> fixedTimeLimit() const { return std::nullopt; }
    virtual std::string carPicture() const;
    virtual std::string doorPicture(bool left) const;
    virtual HeaderLayer* createHeader() const;
    // Whether the station played becomes the line's current one in the save.
    virtual bool remembersStation() const { return true; }
    // Whether the round and its windows show native and house advertisements.
    virtual bool showsAds() const { return true; }
    virtual std::string screenName() const;
    // Called once the countdown has opened the board and the timer runs.
    virtual void onBoardOpened() {}
    virtual BlockObj* createPassenger(int w, int h) const;
    // The next passenger a script hands out before any random one; none by default.
    virtual std::optional<PassengerKind> scriptedPassenger() { return std::nullopt; }
    // Whether the rare item's passenger can be drawn at all.
    virtual bool drawsRare() const { return true; }
    // Whether time-up writes the clear, stars and best score to the save.
    virtual bool recordsResult() const { return true; }
    // Called as the result window starts to show its stars.
    virtual void onResultStars() {}
    // The result's OK: where the player goes from the result window.
    virtual void leaveAfterResult();
    // Whether the result's retry and the pause window's map return respond.
    virtual bool canRetry() const { return true; }
    virtual bool canLeaveRound() const { return true; }
    // Whether the result shares the station and score, or the game's own text.
    virtual bool sharesStation() const { return true; }
    // Whether the next-car button's press is honoured now.
    virtual bool allowsNextCar() const { return true; }

protected:
    static void clearLastError();

private:
    void onCarArrived();
    void runDoorMove(engine::Node* door, float dx, float duration, bool withSound,
                     std::function<void()> then);
    float doorTravel() const;

    engine::Size visibleSize_;
    engine::Size winSize_;
    engine::Vec2 origin_;
    DataManager* dataManager_ = nullptr;
    StageManager* stageManager_ = nullptr;
    AudioManager* audioManager_ = nullptr;

    bool isMoveBlock_ = false;
    bool isFullVehicle_ = false;
    bool isPause_ = false;
    float gameTimer_ = 0;
    float fullTime_ = 0;
    bool carTallied_ = false;  // the car at the platform has been tallied

    std::string stationName_;
    std::string stationNameEn_;
    int width_ = 0;
    int height_ = 0;
    int timeLimit_ = 0;
    std::vector<int> blockTable_;
    std::vector<ConditionRecord> clearConditions_;
    std::vector<ConditionRecord> achievements_;
    std::vector<BlockData> blockDatas_;

    std::unique_ptr<CarGrid> grid_;
    std::unique_ptr<PassengerSupply> supply_;
    std::unique_ptr<ComboBook> combos_;
    std::unique_ptr<ScoreKeeper> scores_;
    std::unique_ptr<StarSlots> stars_;
    std::unique_ptr<PauseWindow> pauseWindow_;
    std::unique_ptr<ResultWindow> resultWindow_;
};
