#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/ShippedFiles.h"
#include "engine/core/TransitionFade.h"
#include "engine/media/RecordingAudioDevice.h"
#include "engine/testing/ScenarioDriver.h"
#include "game/app/GameApp.h"
#include "game/menu/SplashScene.h"
#include "game/platform/NativeLauncher.h"
#include "game/progress/AudioManager.h"
#include "game/progress/DataManager.h"
#include "game/session/StageManager.h"
#include "tests/platform/RecordingHost.h"

// The game launched headless from the built assets, as a player starts it, with a host
// that records every call. Tests start at the splash or go straight to one screen.
class FrontDoorFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 30;

    void SetUp() override { launch({768, 1024}); }

    void TearDown() override {
        NativeLauncher::setHost(nullptr);
        driver_.reset();
        app_.reset();
        resetGame();
    }

    static void resetGame() {
        GameApp::forgetState();
        engine::ShippedFiles::reset();
    }

    // A fresh launch at that frame size; `first` is the first scene (the splash when none).
    // `dataDir` is searched before the built assets. A returning player's launch finds the
    // save an earlier one left.
    enum class Player { NEW, RETURNING };
    void launch(engine::Size frame, GameApp::FirstScene first = {}, const std::string& dataDir = "",
                Player player = Player::NEW) {
        NativeLauncher::setHost(nullptr);
        driver_.reset();
        app_.reset();
        resetGame();
        driver_ = std::make_unique<engine::ScenarioDriver>(
            engine::ScenarioDriver::Options{frame, searchPaths(dataDir), 11});
        host_ = std::make_shared<RecordingHost>();
        NativeLauncher::setHost(host_);
        if (player == Player::RETURNING) {
            DataManager::getInstance()->save();
            resetGame();
        }
        // The quit path as the runner takes it.
        app_ = std::make_unique<GameApp>(first ? first : splash(), [this](int status) {
            ++quits_;
            quitStatus_ = status;
            app_->applicationWillQuit();
        });
        ASSERT_TRUE(driver_->startApplication(*app_));
    }
    static std::vector<std::string> searchPaths(const std::string& dataDir) {
        std::vector<std::string> paths{TSUMEKOMI_BINARY_DIR "/assets/"};
        if (!dataDir.empty()) paths.insert(paths.begin(), dataDir);
        return paths;
    }
    static GameApp::FirstScene splash() {
        return [] { return SplashScene::createScene(); };
    }

    // Replaces the running scene and lets it take over.
    void show(engine::Scene* scene) {
        engine::Director::getInstance()->replaceScene(scene);
        frame();
    }

    void run(float seconds) { driver_->advanceSeconds(seconds); }
    void frame() { driver_->advanceFrames(1); }
    bool tap(const std::string& path) {
        const bool found = driver_->tapNode(path);
        frame();
        return found;
    }
    void tapAt(engine::Vec2 at) {
        driver_->tap(at);
        frame();
    }
    void pressBack() {
        driver_->pressBack();
        frame();
    }

    // The layer on screen, also while a fade brings it in.
    engine::Node* topLayer() const {
        engine::Scene* scene = driver_->getRunningScene();
        if (auto* fade = dynamic_cast<engine::TransitionFade*>(scene)) scene = fade->getInScene();
        return scene ? scene->getTopLayer() : nullptr;
    }
    std::string screen() const {
        engine::Node* layer = topLayer();
        return layer ? layer->getName() : "";
    }
    template <class T = engine::Node>
    T* find(const std::string& path) const {
        return dynamic_cast<T*>(driver_->findNode(path));
    }

    int clicks() const { return effects(AudioManager::CLICK_SE); }
    int effects(const std::string& file) const {
        int n = 0;
        for (const auto& play : driver_->audio()->effectsPlayed()) n += play.path.ends_with("/" + file);
        return n;
    }
    engine::RecordingAudioDevice& audio() const { return *driver_->audio(); }
    bool musicIs(const std::string& file) const { return audio().musicPath().ends_with("/" + file); }
    bool hostWasCalled(const std::string& call) const {
        for (const std::string& c : host_->calls) {
            if (c == call) return true;
        }
        return false;
    }

    engine::ScenarioDriver& driver() { return *driver_; }
    GameApp& app() { return *app_; }
    std::shared_ptr<RecordingHost> host_;
    int quits_ = 0;
    int quitStatus_ = -1;

private:
    std::unique_ptr<engine::ScenarioDriver> driver_;
    std::unique_ptr<GameApp> app_;
};
