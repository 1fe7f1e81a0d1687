#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/core/UserDefault.h"
#include "engine/media/AudioEngine.h"
#include "game/platform/NativeLauncher.h"
#include "game/progress/AudioManager.h"
#include "game/progress/DataManager.h"
#include "tests/support/TempFolder.h"

// A director at 768 x 1024 (design points are frame pixels), a fresh data folder, fresh
// save data and no host; whatever host a test installs is dropped afterwards.
class PlatformFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 30;

    void SetUp() override {
        engine::Director::reset();
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(768, 1024);
        director->setDesignResolutionSize(768, 1024);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        savedSearchPaths_ = files->getSearchPaths();
        files->setSearchPaths({dir_.path()});
        files->setWritablePath(dir_.path());
        engine::UserDefault::reset();
        engine::AudioEngine::reset();
        AudioManager::getInstance()->reset();
        DataManager::getInstance()->reset();
        NativeLauncher::setHost(nullptr);
    }

    void TearDown() override {
        NativeLauncher::setHost(nullptr);
        engine::Director::reset();
        engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
        DataManager::getInstance()->reset();
        AudioManager::getInstance()->reset();
        engine::AudioEngine::reset();
        engine::UserDefault::reset();
    }

    // Runs a scene whose top layer is `layer`.
    static void show(engine::Node* layer) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer);
        engine::Director::getInstance()->runWithScene(scene);
    }

    static void run(float seconds) {
        const int frames = static_cast<int>(seconds * 30 + 0.5f);
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(FRAME);
    }

    // The coins as saved in data.plist.
    int savedCoins() const {
        return engine::FileUtils::getInstance()->getValueMapFromFile(dir_.path() + "data.plist")["_coin"].asInt();
    }

    const std::string& dataFolder() const { return dir_.path(); }
    // Puts a file in the data folder, which is also the search path.
    void writeFile(const std::string& name, const std::string& content) const { dir_.write(name, content); }

private:
    TempFolder dir_;
    std::vector<std::string> savedSearchPaths_;
};
