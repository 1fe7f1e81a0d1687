#pragma once

#include <string>

// The play context of the process: the chosen line and station, the items bought for the
// coming round and the per-line "a station was just opened" flags. Never saved.
class StageManager {
public:
    enum AreaNumber { YAMANOTE = 0, SAIKYO = 1, CHUO = 2, SOBU = 3 };

    static const char* const CLEAR_CONDITIONS[3];
    static const char* const ACHIEVEMENT_CONDITIONS[4];
    static const char* const CLEAR_CONDITIONS_FOR_GAMESCENE[3];
    static const char* const ACHIEVEMENT_CONDITIONS_FOR_GAMESCENE[4];

    static StageManager* getInstance();
    virtual ~StageManager() = default;

    virtual int getArea() const { return area_; }
    virtual void setArea(int area) { area_ = area; }
    virtual int getStage() const { return stage_; }
    virtual void setStage(int stage) { stage_ = stage; }
    virtual bool getIsScoreUp() const { return isScoreUp_; }
    virtual void setIsScoreUp(bool on) { isScoreUp_ = on; }
    virtual bool getIsAddTime() const { return isAddTime_; }
    virtual void setIsAddTime(bool on) { isAddTime_ = on; }
    virtual bool getIsRareBlock() const { return isRareBlock_; }
    virtual void setIsRareBlock(bool on) { isRareBlock_ = on; }
    virtual bool getIsNewStageYmt() const { return isNewStageYmt_; }
    virtual void setIsNewStageYmt(bool on) { isNewStageYmt_ = on; }
    virtual bool getIsNewStageSai() const { return isNewStageSai_; }
    virtual void setIsNewStageSai(bool on) { isNewStageSai_ = on; }
    virtual bool getIsNewStageCh() const { return isNewStageCh_; }
    virtual void setIsNewStageCh(bool on) { isNewStageCh_ = on; }
    virtual bool getIsNewStageSo() const { return isNewStageSo_; }
    virtual void setIsNewStageSo(bool on) { isNewStageSo_ = on; }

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
    bool isNewStageYmt_ = false;
    bool isNewStageSai_ = false;
    bool isNewStageCh_ = false;
    bool isNewStageSo_ = false;
};
