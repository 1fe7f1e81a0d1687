#pragma once

#include <string>
#include <utility>

// The play context of the process: the chosen line and station, the items bought for the
// coming round and the per-line "a station was just opened" flags. Never saved.
class StageManager {
public:
    enum AreaNumber { YAMANOTE = 0, SAIKYO = 1, CHUO = 2, SOBU = 3 };

    static const char* const CLEAR_CONDITIONS[3];
    static const char* const ACHIEVEMENT_CONDITIONS[4];
    // The same conditions as the pause window words them.
    static const char* const CLEAR_CONDITIONS_FOR_GAMESCENE[3];
    static const char* const ACHIEVEMENT_CONDITIONS_FOR_GAMESCENE[4];

    static StageManager* getInstance();

    int getArea() const { return area_; }
    void setArea(int area) { area_ = area; }
    int getStage() const { return stage_; }
    void setStage(int stage) { stage_ = stage; }
    bool getIsScoreUp() const { return isScoreUp_; }
    void setIsScoreUp(bool on) { isScoreUp_ = on; }
    bool getIsAddTime() const { return isAddTime_; }
    void setIsAddTime(bool on) { isAddTime_ = on; }
    bool getIsRareBlock() const { return isRareBlock_; }
    void setIsRareBlock(bool on) { isRareBlock_ = on; }
    // What the items chosen will take from the purse when the round starts.
    int getItemCost() const { return itemCost_; }
    void setItemCost(int coins) { itemCost_ = coins; }
    // Per line (Yamanote, Saikyo, Chuo, Sobu): a station was just opened there.
    bool getIsNewStageYmt() const { return isNewStageYmt_; }
    void setIsNewStageYmt(bool on) { isNewStageYmt_ = on; }
    bool getIsNewStageSai() const { return isNewStageSai_; }
    void setIsNewStageSai(bool on) { isNewStageSai_ = on; }
    bool getIsNewStageCh() const { return isNewStageCh_; }
    void setIsNewStageCh(bool on) { isNewStageCh_ = on; }
    bool getIsNewStageSo() const { return isNewStageSo_; }
    void setIsNewStageSo(bool on) { isNewStageSo_ = on; }

    // The station whose window the map opens again as soon as it is back (a replay closed);
    // taking it clears it, -1 when there is none.
    void reopenStageWindowAt(int stage) { reopenStage_ = stage; }
    int takeStageWindowToReopen() { return std::exchange(reopenStage_, -1); }

    // Bought items apply to exactly one round.
    void resetData();
    std::string getAreaName() const;
    static std::string getAreaName(int area);
    int getMaxStage() const;
    static int getMaxStage(int area);
    void setIsNewStage(bool on);
    bool getIsNewStage() const;

    // Back to the state of a fresh process (tests).
    void reset();

private:
    StageManager() = default;

    int area_ = 0;
    int stage_ = 0;
    bool isScoreUp_ = false;
    bool isAddTime_ = false;
    bool isRareBlock_ = false;
    int itemCost_ = 0;
    bool isNewStageYmt_ = false;
    bool isNewStageSai_ = false;
    bool isNewStageCh_ = false;
    bool isNewStageSo_ = false;
    int reopenStage_ = -1;
};
