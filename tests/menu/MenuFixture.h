#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/media/RecordingAudioDevice.h"
#include "engine/nodes/Label.h"
#include "engine/testing/ScenarioDriver.h"
#include "game/app/GameApp.h"
#include "game/app/Navigation.h"
#include "game/menu/HeaderStatusLayer.h"
#include "game/menu/LineMapLayer.h"
#include "game/menu/StageSelectScene.h"
#include "game/platform/NativeLauncher.h"
#include "game/progress/AudioManager.h"
#include "game/progress/DataManager.h"
#include "game/session/StageManager.h"
#include "tests/platform/RecordingHost.h"
#include "tests/support/NodeTexts.h"

// Remembers every destination asked for and lets the game's own router build it.
class RecordingRouter : public SceneRouter {
public:
    std::vector<Destination> asked;
    bool show(Destination destination) override {
        asked.push_back(destination);
        return navigation.show(destination);
    }
    Navigation navigation;
};

// The menus of the built game at a 768 x 1024 frame (design points are frame pixels), a
// fresh save with the tutorial finished, and a recording host.
class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override { startDriver({768, 1024}); }

    void TearDown() override {
        SceneRouter::install(nullptr);
        NativeLauncher::setHost(nullptr);
        driver_.reset();
        resetGame();
    }

    void startDriver(engine::Size frame, const std::string& extraAssets = "") {
        NativeLauncher::setHost(nullptr);
        driver_.reset();
        engine::ScenarioDriver::Options options{frame, {}, 7};
        if (!extraAssets.empty()) options.assetDirs.push_back(extraAssets);
        options.assetDirs.push_back(TSUMEKOMI_BINARY_DIR "/assets/");
        driver_ = std::make_unique<engine::ScenarioDriver>(options);
        resetGame();
        DataManager::getInstance()->stageLoad();
        DataManager::getInstance()->setTutorial(2);
        SceneRouter::install(&router_);
        host_ = std::make_shared<RecordingHost>();
        NativeLauncher::setHost(host_);
    }

    static void resetGame() { GameApp::forgetState(); }

    // The stage select of that line, settled after its first frame.
    StageSelectScene& openMap(int area) {
        StageManager::getInstance()->setArea(area);
        driver_->startScene(StageSelectScene::createScene());
        driver_->advanceFrames(1);
        return *stageSelect();
    }

    StageSelectScene* stageSelect() const {
        return dynamic_cast<StageSelectScene*>(driver_->getRunningScene()->getTopLayer());
    }
    LineMapLayer& map() const { return *stageSelect()->getLineMap(); }
    engine::Node* stageWindow() const { return map().getChildByTag(LineMapLayer::TAG_STAGE_WINDOW); }
    engine::Node* smallWindow() const { return map().getChildByTag(LineMapLayer::TAG_SMALL_WINDOW); }
    // What the label at `path` reads; "(none)" when there is no label there.
    std::string text(const std::string& path) const {
        const auto* label = dynamic_cast<const engine::Label*>(driver_->findNode(path));
        return label ? label->getString() : "(none)";
    }
    static std::vector<std::string> textsIn(const engine::Node* node) { return ::textsIn(node); }
    static bool shows(const engine::Node* node, const std::string& text) {
        const std::vector<std::string> texts = textsIn(node);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Opens stations 0 to `last` of a line, the ones before it cleared.
    static void openUpTo(int area, int last) {
        for (int stage = 0; stage <= last; ++stage) {
            DataManager::getInstance()->setClearState(area, stage, stage < last ? CLEARED : OPENED);
        }
    }
    engine::Node* train() const { return map().getChildByTag(LineMapLayer::TAG_TRAIN); }
    std::string coinsShown() const { return text("StageSelectScene/#28/#30/#31"); }

    // Taps station `stage` on the map (the map is at its first scroll position).
    void tapStation(int stage) { ASSERT_TRUE(driver_->tapNode(stationPath(stage))); }
    static std::string stationPath(int stage) {
        return "StageSelectScene/#20/#21/MapContent/#22/#" + std::to_string(10000 + stage) + "/StationBtn";
    }
    void run(float seconds) { driver_->advanceSeconds(seconds); }
    void frame() { driver_->advanceFrames(1); }
    // How many times the click sound has played.
    int clicks() const {
        int n = 0;
        for (const auto& effect : driver_->audio()->effectsPlayed())
            n += effect.path.ends_with(std::string("/") + AudioManager::CLICK_SE);
        return n;
    }

    // The screen on top of the running scene, by its name.
    std::string screen() const { return driver_->getRunningScene()->getTopLayer()->getName(); }
    bool hostCalled(const std::string& call) const {
        return std::find(host_->calls.begin(), host_->calls.end(), call) != host_->calls.end();
    }

    std::unique_ptr<engine::ScenarioDriver> driver_;
    std::shared_ptr<RecordingHost> host_;
    RecordingRouter router_;
};
