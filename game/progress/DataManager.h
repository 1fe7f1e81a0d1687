#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "game/progress/SaveFault.h"
#include "game/session/CurrentScene.h"

// These numbers are written to the stage file and range-checked on loading, so changing them would
// alter the meaning of existing saves.
enum ClearStatus { LOCKED = 0, OPENED = 1, CLEARED = 2 };

// Everything the game remembers about the player, in memory and in two property lists of
// the writable folder: "data.plist" (user data) and "stage.plist" (per-station progress).
class DataManager {
public:
    struct StageData {
        int state = LOCKED;
        std::array<bool, 3> achieve{};
        int bestScore = 0;

        bool operator==(const StageData&) const = default;
    };

    static DataManager* getInstance();
    // What the save files hold now, read as the next launch will read them, for the lines
    // that report progress: a save that did not land is not reported as kept.
    static DataManager readBack();

    CurrentScene getCurScene() const { return curScene_; }
    void setCurScene(CurrentScene scene) { curScene_ = scene; }
    // The counter that paces the interstitials (isAdMobInterstitial).
    int getAdMobNum() const { return adMobNum_; }
    void setAdMobNum(int n) { adMobNum_ = n; }
    // The result screen's interstitial counter; nothing raises it, so it stays 0.
    int getResultAdMobNum() const { return resultAdMobNum_; }
    void setResultAdMobNum(int n) { resultAdMobNum_ = n; }

    // load and save: data.plist; stageLoad and stageSave: stage.plist.
    void load();
    void stageLoad();
    // Whether load found the player's data: they have launched the game before.
    bool hadSave() const { return hadSave_; }
    // A failed save keeps the memory as the truth; the next save writes it all again.
    void save();
    void stageSave();
    // The failure to tell the player of: once after a save fails, then not again until a
    // save has succeeded.
    std::optional<SaveFault> takeSaveNotice();
    // The files whose last save failed, in the order data, stage, then the folder when its
    // last flush to lasting storage failed.
    std::vector<SaveFault> lastSaveFaults() const;
    // The outcome of a flush of the writable folder to lasting storage (0 or an errno value),
    // which counts as the outcome of a save.
    void noteWriteBack(int error);

    int getCoin() const { return coin_; }
    // Capped at 9999: 9998 coins plus a movie's 3 give 9999.
    void addCoin(int n);
    // Takes n coins, down to 0 at the least.
    void decCoin(int n);
    // The reward of a watched movie ad.
    void movieRewardAddCoin() { addCoin(3); }
    // Whether the coins cover `price`.
    bool isBuyItem(int price) const { return coin_ >= price; }

    int getClearState(int area, int stage) const;
    // A cleared station stays cleared, whatever state is passed.
    void setClearState(int area, int stage, ClearStatus state);
    int getBestScore(int area, int stage) const;
    void setBestScore(int area, int stage, int score);
    bool getAchievement(int area, int stage, int star) const;
    void setAchievement(int area, int stage, int star);

    int getStageClearNum(int area) const;
    bool isAreaClear(int area) const;
    int getAchievementNum(int area) const;
    // Applies to the area StageManager currently holds, so that area must be chosen first; the
    // stage is stored unchecked.
    void setCurStage(int stage);
    int getCurStage() const;

    int getTutorial() const { return tutorial_; }
    void setTutorial(int tutorial) { tutorial_ = tutorial; }
    bool isTutorialEnd() const { return tutorial_ > 1; }
    int getPopupVersion() const { return popupVersion_; }
    void setPopupVersion(int version) { popupVersion_ = version; }
    // The review flag: 1 once the player has been asked for a review.
    int getReviewFlg() const { return reviewFlg_; }
    void setReviewFlg() { reviewFlg_ = 1; }
    // Whether the review request may still be shown.
    bool isReview() const { return reviewFlg_ == 0; }
    // Each call counts: from a counter of 0, the second, fifth and eighth calls answer true.
    bool isAdMobInterstitial();

    // Back to the state of a fresh process (tests).
    void reset();

private:
    struct Line {
        const char* listKey;
        const char* curStageKey;
        std::vector<StageData> stations;
        int curStage = 0;
        // Saved records past the line's last station: carried through every save unchanged
        // (a later data update may add those stations), never counted, shown or judged.
        engine::ValueVector beyond;
    };

    DataManager();
    Line* line(int area);
    const Line* line(int area) const;
    // The station's record, or nullptr outside the stored list.
    StageData* station(int area, int stage);
    const StageData* station(int area, int stage) const;
    void extendToStationCount(int area);
    void setAsideBeyondStationCount(int area, const engine::ValueVector& saved);
    void noteSave(std::optional<SaveFault>& last, const std::string& path, bool written);
    void noteOutcome(std::optional<SaveFault>& last, std::optional<SaveFault> fault);
    void keepCurStageOnLine(int area);

    int coin_ = 0;
    int tutorial_ = 0;
    int popupVersion_ = 0;
    int reviewFlg_ = 0;
    std::array<Line, 4> lines_;  // indexed by area
    CurrentScene curScene_ = LOADING;
    int adMobNum_ = 0;
    int resultAdMobNum_ = 0;
    bool userLoaded_ = false;
    bool stagesLoaded_ = false;
    bool hadSave_ = false;
    std::optional<SaveFault> userFault_, stageFault_, writeBackFault_;
    std::optional<SaveFault> notice_;
    bool noticeTaken_ = false;
};
