/*
 * Points the engine's file access at a new temporary folder and puts the shared DataManager back
 * to its reset state around a test. Derived tests plant or inspect save files by bare name, and
 * restart() drops what is in memory and loads it again. Names are appended straight to dir.path(),
 * so that path has to end with a separator.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/FileUtils.h"
#include "game/progress/DataManager.h"
#include "game/session/StageManager.h"
#include "tests/support/TempFolder.h"

// The save data of a fresh process in a fresh writable folder.
class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        data.reset();
    }
    void TearDown() override {
        data.reset();
        StageManager::getInstance()->reset();
    }
    engine::ValueMap readFile(const std::string& name) {
        return engine::FileUtils::getInstance()->getValueMapFromFile(dir.path() + name);
    }
    std::string readText(const std::string& name) {
        // A file that cannot be read comes back as an empty string, so a missing file and an empty
        // one look alike here.
        return engine::FileUtils::getInstance()->getStringFromFile(dir.path() + name).value_or("");
    }
    void writeFile(const std::string& name, const std::string& text) {
        engine::FileUtils::getInstance()->writeStringToFile(text, dir.path() + name);
    }
    // A fresh process reading what is on disk.
    void restart() {
        data.reset();
        data.load();
        data.stageLoad();
    }

    TempFolder dir;
    DataManager& data = *DataManager::getInstance();
};
