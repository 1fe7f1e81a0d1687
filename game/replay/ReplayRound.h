#pragma once

#include <memory>
#include <string>

#include "game/play/RoundRecord.h"
#include "game/round/GameScene.h"

class ReplayControls;

// A recorded round played back on the round's own views: each move at the step it was
// recorded at, a drag shown as the passenger travelling from its place to where it went,
// at x1, x2 or x4, or skipped to its final board and score. The player's touches and
// switches take no part, and the round writes nothing: no clear, stars, coins or best score.
class ReplayRound : public GameScene {
public:
    static constexpr int TAG_CONTROLS = 66;
    static constexpr int TRAVEL_TAG = 7301;

    // Nothing, with `problem`, when the record does not replay to its recorded end on the
    // game's data.
    static engine::Scene* createScene(const RoundRecord& record, const std::string& title, std::string& problem);
    // `lastStep`: the step the round ends at, the progress bar's whole length.
    bool init(RoundRecord record, const std::string& title, int lastStep);
    const char* getClassName() const override { return "ReplayRound"; }

    void update(float dt) override;
    void setSpeed(int speed);
    int speed() const { return speed_; }
    // Plays the rest at once; before the board opens, as soon as it does.
    void skip();
    // Back to the station's window on the line map.
    void close();
    void onBackKey() override { close(); }
    // Nobody's finger is on the board: a trip away changes nothing.
    void gameForeground() override {}

protected:
    RoundSetup makeSetup() const override;
    std::string screenName() const override;
    void onBoardOpened() override;
    void showRoundEnd() override;

private:
    void step();
    void show(size_t index);
    // The lifted passenger sets off for where its next move takes it.
    void travel(BlockObj& block, size_t lift);

    RoundRecord record_;
    int lastStep_ = 1;
    size_t next_ = 0;
    int speed_ = 1;
    bool skipping_ = false;
    std::unique_ptr<ReplayControls> controls_;
};
