/*
 * Holds the condition texts, the line names and lengths, and the one shared StageManager. The
 * calls without an area argument read the current area and pass it on or switch on it, so the area
 * must be set before them.
 */
#include "game/session/StageManager.h"

const char* const StageManager::CLEAR_CONDITIONS[3] = {
    "制限時間内にスコア%s以上にする",
    "制限時間内に1両目の乗車率%s%%以上にする",
    "制限時間内に満員車両%s以上にする",
};

// Entries follow the order of `Condition::Type`. The placeholders differ: score and combo take a
// string, the other two an int, so the argument must be chosen by type.
const char* const StageManager::ACHIEVEMENT_CONDITIONS[4] = {
    "スコア\n%s以上",
    "1両目の乗車率\n%d%%以上",
    "満員車両\n%d以上",
    "特定コンボ\n%s",
};

const char* const StageManager::CLEAR_CONDITIONS_FOR_GAMESCENE[3] = {
    "スコア%s以上にする",
    "1両目の乗車率%s%%以上にする",
    "満員車両%s以上にする",
};

const char* const StageManager::ACHIEVEMENT_CONDITIONS_FOR_GAMESCENE[4] = {
    "スコア%s以上",
    "1両目の乗車率%d%%以上",
    "満員車両%d以上",
    "特定コンボ\"%s\"",
};

namespace {
constexpr int STATIONS_PER_LINE[4] = {23, 17, 23, 21};
}

StageManager* StageManager::getInstance() {
    // Created on the first call and never deleted, so the pointer stays valid until the program
    // ends.
    static StageManager* instance = new StageManager();
    return instance;
}

void StageManager::resetData() {
    setIsAddTime(false);
    setIsScoreUp(false);
    setIsRareBlock(false);
    setItemCost(0);
}

std::string StageManager::getAreaName() const { return getAreaName(getArea()); }

std::string StageManager::getAreaName(int area) {
    switch (area) {
        case SAIKYO:
            return "埼京線";
        case CHUO:
            return "中央線";
        case SOBU:
            return "総武線";
        default:
            return "山手線";
    }
}

int StageManager::getMaxStage() const { return getMaxStage(getArea()); }

// An area outside 0 to 3 has 0 stations, though `getAreaName` still gives it the default line's
// name.
int StageManager::getMaxStage(int area) { return area >= 0 && area < 4 ? STATIONS_PER_LINE[area] : 0; }

void StageManager::setIsNewStage(bool on) {
    switch (getArea()) {
        case YAMANOTE:
            setIsNewStageYmt(on);
            break;
        case SAIKYO:
            setIsNewStageSai(on);
            break;
        case CHUO:
            setIsNewStageCh(on);
            break;
        case SOBU:
            setIsNewStageSo(on);
            break;
        default:
            break;
    }
}

bool StageManager::getIsNewStage() const {
    switch (getArea()) {
        case YAMANOTE:
            return getIsNewStageYmt();
        case SAIKYO:
            return getIsNewStageSai();
        case CHUO:
            return getIsNewStageCh();
        case SOBU:
            return getIsNewStageSo();
        default:
            return false;
    }
}

// Assigns over the object in place, so pointers from `getInstance` remain good.
void StageManager::reset() { *this = StageManager(); }
