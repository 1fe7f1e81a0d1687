#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/core/FileUtils.h"
#include "game/progress/DataManager.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

constexpr int SAVES = 20;

// A child saves coins 1, 2, ... SAVES and dies (SIGKILL) at write step `killAt`,
// anywhere inside the backup copy or the replacement of the save.
void saveUntilKilled(int killAt) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int steps = 0;
        FileUtils::getInstance()->setWriteHook([&](FileUtils::WriteStage) {
            if (++steps == killAt) ::raise(SIGKILL);
        });
        DataManager* data = DataManager::getInstance();
        for (int coin = 1; coin <= SAVES; ++coin) {
            data->addCoin(1);
            data->save();
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
}

}  // namespace

TEST(InterruptedSave, AKillAnywhereLeavesTheLastOrThePreviousSave) {
    std::mt19937 random(2026);
    for (int trial = 0; trial < 200; ++trial) {
        TempFolder folder;
        FileUtils::getInstance()->setWritablePath(folder.path());
        DataManager* data = DataManager::getInstance();
        data->reset();
        // Each save takes up to six write steps (three for the backup, three for the file).
        const int killAt = std::uniform_int_distribution<int>(1, SAVES * 6)(random);
        saveUntilKilled(killAt);
        data->reset();
        data->load();
        const int saves = (killAt - 1) / 6;  // saves surely finished before the kill
        EXPECT_GE(data->getCoin(), std::max(saves - 1, 0)) << "trial " << trial << ", killed at step " << killAt;
        EXPECT_LE(data->getCoin(), SAVES);
    }
    DataManager::getInstance()->reset();
}
