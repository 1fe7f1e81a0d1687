#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/UserDefault.h"
#include "engine/media/AudioEngine.h"
#include "engine/testing/ScenarioDriver.h"
#include "game/app/GameApp.h"
#include "game/app/Navigation.h"
#include "game/progress/AudioManager.h"
#include "game/progress/DataManager.h"
#include "game/round/BlockObj.h"
#include "game/round/CarGrid.h"
#include "game/round/GameScene.h"
#include "game/session/StageManager.h"
#include "game/ui/BandColor.h"

// A round whose supply serves the passengers a test names before any drawn one.
class ScriptedRound : public GameScene {
public:
    static ScriptedRound* create(std::vector<int> kinds) {
        clearLastError();
        return engine::createRef<ScriptedRound>(std::move(kinds));
    }
    bool init(std::vector<int> kinds) {
        kinds_ = std::move(kinds);
        return GameScene::init();
    }

protected:
    RoundSetup makeSetup() const override {
        RoundSetup setup = GameScene::makeSetup();
        setup.scriptedKinds = kinds_;
        return setup;
    }

private:
    std::vector<int> kinds_;
};

// A round of the fixture's stations (tests/round/fixture/data), at a 768 x 1024 frame so
// that design points and touches coincide. Pictures come from the built assets. The
// fixture's passengers: 1 an L of four cells, 4 and 8 squares of four, 22 a single cell.
class RoundFixture : public ::testing::Test {
protected:
    // Stations of the fixture's Yamanote file.
    enum Station {
        CAR_5X4 = 0,
        CAR_4X4 = 1,
        SHORT_15S = 2,
        CAR_7X6 = 3,
        CAR_5X2 = 4,
        TWO_STARS = 5,
        FIRST_AND_LAST_STARS = 6,
        LAST = 22
    };
    static constexpr float FRAME = 1.0f / 30;
    using Cells = std::vector<std::pair<int, int>>;

    void SetUp() override {
        driver_.reset();  // tests of several rounds set up again
        driver_ = std::make_unique<engine::ScenarioDriver>(engine::ScenarioDriver::Options{
            {768, 1024}, {TSUMEKOMI_SOURCE_DIR "/tests/round/fixture/", TSUMEKOMI_BINARY_DIR "/assets/"}, 7});
        resetGame();
        DataManager::getInstance()->stageLoad();
        Navigation::install();
    }

    void TearDown() override {
        driver_.reset();
        resetGame();
    }

    static void resetGame() { GameApp::forgetState(); }

    // Builds the round of that station and plays its start sequence until the board opens;
    // the supply serves `kinds` (passenger numbers) first, in this order.
    GameScene& start(int stage, std::vector<int> kinds = {}, int area = 0) {
        StageManager::getInstance()->setArea(area);
        StageManager::getInstance()->setStage(stage);
        engine::Scene* scene =
            engine::Scene::createWith(ScriptedRound::create(std::move(kinds)), BandColor::ROUND);
        EXPECT_NE(scene, nullptr) << GameScene::lastError();
        driver_->startScene(scene);
        round_ = static_cast<GameScene*>(scene->getTopLayer());
        run(3.4f);
        EXPECT_FALSE(round_->play().isLocked());
        return *round_;
    }

    void run(float seconds) { driver_->advanceSeconds(seconds); }
    engine::ScenarioDriver& driver() { return *driver_; }
    void frame() { driver_->advanceFrames(1); }
    // Plays on until the timer shows less than `left` seconds.
    void runUntilLeft(float left) {
        while (round_->play().timeLeft() >= left) frame();
    }
    // Fills the car with one-cell passengers; the round must serve them.
    void fillCar() {
        for (int column = 0; column < round_->play().stage().width; ++column) {
            for (int row = 0; row < round_->play().stage().height; ++row) place(column, row);
        }
    }
    bool star(int achievement) const { return round_->play().hasStar(achievement); }

    void down(engine::Vec2 at) { driver_->touchDown(at); }
    void move(engine::Vec2 at) { driver_->touchMove(at); }
    void up(engine::Vec2 at) { driver_->touchUp(at); }
    void drag(engine::Vec2 from, engine::Vec2 to) {
        down(from);
        frame();
        move(to);
        frame();
        up(to);
        frame();
    }
    void tap(engine::Vec2 at) { drag(at, at); }

    // The lower-left corner of a car cell, in the round's (and the world's) coordinates.
    engine::Vec2 cellCorner(int column, int row) const {
        const engine::Sprite* cell = round_->carGrid().cellSprite(column, row);
        return cell->getParent()->convertToWorldSpace(cell->getPosition());
    }
    static engine::Vec2 centreOf(const engine::Node& node) { return engine::ScenarioDriver::centreOf(node); }
    engine::LogCapture& log() { return driver_->log(); }

    BlockObj* waiting() const { return round_->spriteOf(round_->play().waiting()); }
    BlockObj* next() const { return round_->spriteOf(round_->play().next()); }
    // A point of the waiting passenger that takes a touch.
    engine::Vec2 waitingCentre() const {
        BlockObj* block = waiting();
        return block->getPosition() +
               engine::Vec2(block->getContentSize().width * 0.25f, block->getContentSize().height * 0.25f);
    }
    // The waiting passenger dragged onto a cell, its lower-left corner there, as a finger does.
    BlockObj* place(int column, int row) {
        BlockObj* block = waiting();
        EXPECT_NE(block, nullptr);
        if (!block) return nullptr;
        const engine::Size box = block->getContentSize();
        const engine::Vec2 to = cellCorner(column, row) + engine::Vec2(box.width / 2, box.height / 2);
        down(waitingCentre());
        move(to);
        up(to);
        frame();
        return block;
    }
    // Where a finger picks up the passenger standing on that cell.
    engine::Vec2 onCell(int column, int row) const { return cellCorner(column, row) + engine::Vec2(35, 35); }
    int occupied() const { return round_->play().car().takenCount(); }

    GameScene* round_ = nullptr;

private:
    std::unique_ptr<engine::ScenarioDriver> driver_;
};
