#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "game/data/StageEntry.h"
#include "game/menu/LineMapTable.h"
#include "game/menu/StageWindow.h"
#include "game/session/Destination.h"

namespace engine {
class Sprite;
}

// One line as a scrolling map: a button per station with its stars, the new-station badge,
// the train that drives along the stations to the one tapped, and the windows over it.
// Every line is this one design fed with its LineMapTable.
class LineMapLayer : public engine::Layer {
public:
    enum Tag {
        TAG_SCROLL = 21,
        TAG_MAP = 22,
        TAG_TRAIN = 25,
        TAG_STAGE_WINDOW = 27,
        TAG_SMALL_WINDOW = 68,  // the opening's blocker and the coin-shortage windows
        TAG_REVIEW_WINDOW = 69,
        TAG_STATION_MENU = 10000,  // + station
    };
    static constexpr int ACTION_MOVE = 10002;
    static constexpr int ACTION_IDLE = 10003;
    static constexpr float TRAIN_LIFT = 18;
    // Station names: 20 pixels at a 540 x 960 phone; at most NAME_ROOM wide, NAME_GAP short
    // of a neighbour less than NAME_ROW above or below.
    static constexpr float NAME_SIZE = 22, NAME_ROOM = 120, NAME_GAP = 4, NAME_ROW = 32;
    static constexpr const char* BLOCKER_NAME = "OpeningBlocker";

    // One station of the stage file, as the map and the stage window show it.
    using StageData = StageEntry;

    // What the screen around the map lends it: the height of its bar, which the stage window
    // hangs under, and the bar's refresh once the items chosen changed.
    struct Surroundings {
        float barHeight = 0;
        std::function<void()> coinsChanged;
    };

    static LineMapLayer* create(const LineMapTable& table);
    using Layer::init;
    bool init(const LineMapTable& table);
    const char* getClassName() const override { return "LineMapLayer"; }
    void setSurroundings(Surroundings surroundings) { surroundings_ = std::move(surroundings); }

    void readData();
    void showBg();
    void showStation();
    void showTrain();
    void trainRepeatAction();
    // Rides on to a station the last round opened.
    virtual void openNextStage();
    void moveTrain(int from, int to);
    void moveTrain(int from, int to, float secondsPerHop);

    virtual void showStageWindow();
    void showCoinShortWindow();
    void showCoinShortWithMovieRewardWindow();
    void showReviewWindow();
    // The stage window's cancel: drops the ticked items and closes it.
    void cancelStageWindow();
    bool isStageWindowOpen() const { return getChildByTag(TAG_STAGE_WINDOW) != nullptr; }

    // The back key: closes the topmost window as its own close or cancel does; true when
    // the key was used up here (a blocker running counts), false to let the screen go back.
    virtual bool closeTopWindow();

    // The price of the items chosen in the stage window, kept in the session.
    int getCost() const;
    const LineMapTable& getTable() const { return table_; }
    const std::vector<StageData>& getStages() const { return stages_; }
    // Stations on the map: those of the stage file that have a place in the table.
    int stationCount() const;
    bool isTrainMoving() const;
    // Whether star k of a station is won, on the map and in its stage window.
    virtual bool hasStar(int stage, int star) const;

protected:
    // The current station's window, unless the map is off screen; whether it opened. Back
    // from a replay it keeps the items chosen before.
    bool openStageWindow(bool keepsChoice = false);
    // What the stage window shows and what its buttons do; the training line changes both.
    virtual StageWindow::Content stageWindowContent() const;
    virtual StageWindow::Callbacks stageWindowCallbacks();
    // Starts the round and pays the items, or tells the player the round cannot be built.
    void playRound(Destination round);
    virtual int stationState(int stage) const;
    virtual void onStationTap(int stage);
    // Words over the map once it is built, before any opening; a line has none.
    virtual void showMapGuidance() {}

private:
    void addStationButton(engine::Node& map, int stage);
    void addStars(engine::Node& button, int stage);
    // Training rounds keep no stars, so their stations show none.
    bool keepsStars() const { return table_.area != LineMapTable::TRAINING_AREA; }
    float nameRoom(int stage) const;
    void addBadge(engine::Node& button);
    engine::Vec2 trainSpot(int stage) const;
    // The current station, brought inside the line when it is not.
    int currentStage() const;
    void chooseItems(const StageWindow::Choice& choice);
    void dropItems();
    // A replay of the current station, or the words for one that does not play back.
    void playReplay(Destination replay);
    void exportBest();
    void showCoinsChanged() const;

    LineMapTable table_{};
    std::vector<StageData> stages_;
    Surroundings surroundings_;
    engine::Vec2 trainRestPosition_;
};
