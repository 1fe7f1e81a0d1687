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
#include "game/round/GameScene.h"
#include "game/session/StageManager.h"

// A round of the fixture's stations (tests/round/fixture/data), at a 768 x 1024 frame so
// that design points and touches coincide. Pictures come from the built assets.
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

    // Builds the round of that station and plays its start sequence until the board opens.
    GameScene& start(int stage, int area = 0) {
        StageManager::getInstance()->setArea(area);
        StageManager::getInstance()->setStage(stage);
        engine::Scene* scene = GameScene::createScene();
        EXPECT_NE(scene, nullptr) << GameScene::lastError();
        driver_->startScene(scene);
        round_ = static_cast<GameScene*>(scene->getTopLayer());
        run(3.4f);
        EXPECT_FALSE(round_->isMoveBlock());
        return *round_;
    }

    void run(float seconds) { driver_->advanceSeconds(seconds); }
    void frame() { driver_->advanceFrames(1); }
    // Plays on until the timer shows less than `left` seconds.
    void runUntilLeft(float left) {
        while (round_->getGameTimer() >= left) frame();
    }
    void fillCar() {
        for (int column = 0; column < round_->getCarWidth(); ++column) {
            for (int row = 0; row < round_->getCarHeight(); ++row) place(1, one(), column, row);
        }
    }
    bool star(int achievement) const { return round_->hasAchieveStar(achievement); }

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
        const engine::Sprite* cell = round_->getCells()[row][column].sprite;
        return cell->getParent()->convertToWorldSpace(cell->getPosition());
    }
    static engine::Vec2 centreOf(const engine::Node& node) { return engine::ScenarioDriver::centreOf(node); }
    engine::LogCapture& log() { return driver_->log(); }

    // A passenger made as the supply makes one, standing at `at` (its lower-left corner).
    BlockObj* passenger(int number, const Cells& cells, engine::Vec2 at) {
        int w = 0, h = 0;
        for (const auto& [x, y] : cells) {
            w = std::max(w, x + 1);
            h = std::max(h, y + 1);
        }
        BlockObj* block = BlockObj::create(w, h);
        block->setAnchorPoint({0, 0});
        block->setBlockNumber(number);
        block->setBlockSize(w, h);
        for (const auto& [x, y] : cells) block->addBlock(x, y);
        block->addImage("p" + std::to_string(number) + ".png");
        block->setPosition(at);
        round_->addChild(block, GameScene::TAG_BLOCK, GameScene::TAG_BLOCK);
        block->setIsMoveBlock(true);
        block->addEventListener();
        return block;
    }
    // A passenger dropped onto a cell as a valid drop would place it.
    BlockObj* place(int number, const Cells& cells, int column, int row) {
        BlockObj* block = passenger(number, cells, cellCorner(column, row));
        round_->setCellPosition(block);
        return block;
    }
    static Cells square() { return {{0, 0}, {1, 0}, {0, 1}, {1, 1}}; }
    static Cells one() { return {{0, 0}}; }

    int occupied() const {
        int n = 0;
        for (const auto& row : round_->getCells()) {
            for (const auto& cell : row) n += cell.state;
        }
        return n;
    }

    GameScene* round_ = nullptr;

private:
    std::unique_ptr<engine::ScenarioDriver> driver_;
};
