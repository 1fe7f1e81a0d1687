#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/testing/ScenarioDriver.h"
#include "game/platform/NativeLauncher.h"
#include "game/progress/AudioManager.h"
#include "game/progress/DataManager.h"

// A headless game at 768 x 1024 (design points are frame pixels), a fresh data folder,
// fresh save data and no host; whatever host a test installs is dropped afterwards.
class PlatformFixture : public ::testing::Test {
protected:
    void SetUp() override {
        driver_ = std::make_unique<engine::ScenarioDriver>(engine::ScenarioDriver::Options{{768, 1024}, {}, {}});
        resetGame();
    }

    void TearDown() override {
        NativeLauncher::setHost(nullptr);
        driver_.reset();
        resetGame();
    }

    static void resetGame() {
        NativeLauncher::setHost(nullptr);
        AudioManager::getInstance()->reset();
        DataManager::getInstance()->reset();
    }

    // Runs a scene whose top layer is `layer`.
    void show(engine::Node* layer) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer);
        driver_->startScene(scene);
    }

    void run(float seconds) { driver_->advanceSeconds(seconds); }

    // The coins as saved in data.plist.
    int savedCoins() const {
        return engine::FileUtils::getInstance()->getValueMapFromFile(dataFolder() + "data.plist")["_coin"].asInt();
    }

    // The data folder, which is also searched for files.
    const std::string& dataFolder() const { return driver_->getWritablePath(); }
    void writeFile(const std::string& name, const std::string& content) const {
        const std::filesystem::path file = dataFolder() + name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

private:
    std::unique_ptr<engine::ScenarioDriver> driver_;
};
