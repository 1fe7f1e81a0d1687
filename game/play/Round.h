#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/ComboTable.h"
#include "game/data/StageEntry.h"
#include "game/play/CarChange.h"
#include "game/play/RoundEvent.h"
#include "game/play/RoundMove.h"
#include "game/play/RoundPassenger.h"
#include "game/play/RoundSetup.h"
#include "game/play/RoundSupply.h"
#include "game/play/StandingCombo.h"
#include "game/rules/CarModel.h"
#include "game/rules/Scoring.h"

class RoundScript;

// The round's rules and state, with no picture: a move applied or time advanced returns
// what happened, in order, for the views to play. Passengers are named by the order they
// were drawn in; the car's cells and the standing combos hold those ids.
class Round {
public:
    // One step of the round's own clock: moves are recorded at these steps.
    static constexpr float STEP = 1.0f / 30;

    Round(RoundSetup setup, StageEntry stage, RoundSupply supply, const ComboTable& combos,
          const RoundScript* script = nullptr);

    // The first passengers: the waiting one and the next.
    RoundEvents begin();
    RoundEvents apply(const RoundMove& move);
    // One step of `dt` seconds (the round's clock runs only while the board is open).
    RoundEvents advance(float dt);

    // What the screen shows.
    const RoundSetup& setup() const { return setup_; }
    const StageEntry& stage() const { return stage_; }
    const CarModel& car() const { return car_; }
    const RoundPassenger& passenger(int id) const { return passengers_.at(static_cast<size_t>(id)); }
    int passengerCount() const { return static_cast<int>(passengers_.size()); }
    int waiting() const { return waiting_; }
    int next() const { return next_; }
    int held() const { return held_; }
    // The passengers standing in the car at the platform, in the order they first stood there.
    const std::vector<int>& inCar() const { return inCar_; }
    const std::vector<StandingCombo>& combos() const { return combos_; }
    int score() const { return score_; }
    const std::vector<CarTally>& tallies() const { return tallies_; }
    int fullCars() const { return Scoring::fullCars(tallies_); }
    int thrownCount() const { return thrown_; }
    int rareCount() const { return supply_.rareCount(); }
    const std::vector<PassengerKind>& kinds() const { return supply_.kinds(); }
    bool hasStar(int achievement) const;
    bool isClear() const;
    float timeLeft() const { return timeLeft_; }
    float getGameTimer() const { return timeLeft_; }
    void setGameTimer(float seconds) { timeLeft_ = seconds; }
    float fullTime() const { return fullTime_; }
    int steps() const { return steps_; }
    bool isOpen() const { return open_; }
    bool isTimeUp() const { return timeUp_; }
    bool isCarAway() const { return carChange_.away(); }
    bool isCarFull() const { return carFull_; }
    // No passenger may be lifted: the countdown, a held one, a car change, time-up.
    bool isLocked() const { return !open_ || held_ >= 0 || carChange_.away() || timeUp_; }
    bool allowsNextCar() const;

    // The Part's operations, as the rules that decide them.
    bool isInCells(int column, int row) const { return car_.isInside(column, row); }
    bool isCollisionBlock(int id, CarModel::Placement at) const;
    // Why the move would be refused now (None: it would be taken).
    Refusal refusalOf(const RoundMove& move) const;
    int currentRideRate() const { return car_.rideRate(); }

private:
    RoundEvents lift(int id);
    RoundEvents drop(int id, CarModel::Placement at);
    RoundEvents putBack(int id);
    RoundEvents mirror(int id);
    RoundEvents throwAway(int id);
    RoundEvents sendCar();

    RoundPassenger& at(int id) { return passengers_.at(static_cast<size_t>(id)); }
    void setCellPosition(RoundPassenger& p, CarModel::Placement at, RoundEvents& out);
    void setCellsBlank(RoundPassenger& p, RoundEvents& out);
    void moveToNextBlock(RoundEvents& out);
    void createNextBlock(bool logRareRoll, RoundEvents& out);
    void comboBlocks(const RoundPassenger& p, RoundEvents& out);
    void combo(const RoundPassenger& a, const RoundPassenger& b, RoundEvents& out);
    void removeCombo(int id, RoundEvents& out);
    void addScore(int points, RoundEvents& out);
    void decScore(int points, RoundEvents& out);
    void trainAggregate(RoundEvents& out);
    void advanceCarChange(float dt, RoundEvents& out);
    void timeUp(RoundEvents& out);

    // The live stars, judged after the change each names.
    int starType(int achievement) const;
    int starTarget(int achievement) const;
    template <class Test>
    void judgeStars(int conditionType, bool lit, Test test, RoundEvents& out);
    void achieveScore(RoundEvents& out);
    void removeAchieveScore(RoundEvents& out);
    void achieveRideRate(RoundEvents& out);
    void removeAchieveRideRate(RoundEvents& out);
    void achievePackedVehicle(RoundEvents& out);
    void achieveCombo(RoundEvents& out);
    void removeAchieveCombo(RoundEvents& out);
    bool comboStands(int index) const;

    RoundSetup setup_;
    StageEntry stage_;
    RoundSupply supply_;
    const ComboTable* comboTable_;
    const RoundScript* script_;

    std::vector<RoundPassenger> passengers_;
    int waiting_ = -1;
    int next_ = -1;
    int held_ = -1;
    CarModel car_;
    std::vector<int> inCar_;
    bool carTallied_ = false;
    bool carFull_ = false;
    CarChange carChange_;
    std::vector<StandingCombo> combos_;
    int score_ = 0;
    std::vector<CarTally> tallies_;
    int thrown_ = 0;
    bool stars_[3] = {false, false, false};
    float fullTime_ = 0;
    float timeLeft_ = 0;
    int steps_ = 0;
    bool open_ = false;
    bool timeUp_ = false;
};
