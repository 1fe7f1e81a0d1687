#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/GameProcess.h"
#include "tests/support/TempFolder.h"

namespace {

// The game binary started bare, as `./run play` starts it, driven by a script.
TEST(FrontDoorBinaryTest, EscapeOnTheTitleLeavesTheGameAndSaves) {
    TempFolder folder;
    // The title's buttons are in 9.5 s after the launch; nothing after the key may run.
    std::ofstream(folder.path() + "quit.txt") << "wait 10\nshot title\nkey escape\nwait 2\nshot after\n";
    const GameProcess game =
        GameProcess::run("--headless --verbose --seed 4 --data-dir " + folder.path() + "data --script " +
                         folder.path() + "quit.txt --dump-dir " + folder.path());
    EXPECT_EQ(game.status, 0) << game.output;
    EXPECT_NE(game.output.find("host: sendView TitleScene"), std::string::npos) << game.output;
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "title.png"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "after.png"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "data/data.plist"));
}

}  // namespace
