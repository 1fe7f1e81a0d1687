#include <gtest/gtest.h>

#include "engine/core/FileUtils.h"
#include "engine/core/Plist.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// Runs the game for a moment in a window (SDL's dummy one: a headless run saves in a
// temporary folder of its own) from inside `folder`, with HOME and XDG_DATA_HOME cleared
// and then set as `environment` says. The system's D-Bus library leaks a buffer in window
// runs, so the sanitizer build's leak check is left to the in-process tests.
GameProcess runIn(const TempFolder& folder, const std::string& environment, const std::string& arguments) {
    return GameProcess::run(
        "--seconds 0.2 " + arguments,
        "cd " + folder.path() +
            " && env -u HOME -u XDG_DATA_HOME DISPLAY=:0 SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
            "SDL_AUDIODRIVER=dummy " +
            environment);
}

int savedCoins(const std::string& path) {
    return FileUtils::getInstance()->getValueMapFromFile(path)["_coin"].asInt();
}

}  // namespace

// The coins on disk are loaded, then saved again on quitting: a folder that is not read
// back would have them overwritten by the defaults.
TEST(DataFolder, ARelativeFolderIsReadBackWhereItWasWritten) {
    const struct {
        const char* how;
        std::string environment, arguments, saves;
    } ways[] = {
        {"--data-dir", "HOME=/nonexistent", "--data-dir saves", "saves/"},
        {"XDG_DATA_HOME", "XDG_DATA_HOME=xdg", "", "xdg/tsumekomi/"},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        TempFolder folder;
        folder.write(w.saves + "data.plist", plist::toXml(Value(ValueMap{{"_coin", 37}})));
        ASSERT_EQ(runIn(folder, w.environment, w.arguments).status, 0);
        EXPECT_EQ(savedCoins(folder / (w.saves + "data.plist")), 37);
    }
}

TEST(DataFolder, NoFolderToSaveInStopsWithAClearMessage) {
    TempFolder folder;
    const GameProcess game = runIn(folder, "", "");
    EXPECT_EQ(game.status, 2);
    EXPECT_NE(game.output.find("--data-dir"), std::string::npos) << game.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "tsumekomi-data"));
}

// A folder that cannot be made is blamed on where its name came from.
TEST(DataFolder, AnUnusableFolderIsBlamedOnWhereItsNameCameFrom) {
    const struct {
        std::string environment, arguments, blamed;
    } cases[] = {
        {"HOME=/nonexistent", "--data-dir blocker/saves", "for --data-dir"},
        {"XDG_DATA_HOME=blocker", "", "for XDG_DATA_HOME"},
        {"HOME=blocker", "", "for HOME"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blamed);
        TempFolder folder;
        folder.write("blocker", "a file where a folder would go");
        const GameProcess game = runIn(folder, c.environment, c.arguments);
        EXPECT_EQ(game.status, 2);
        EXPECT_NE(game.output.find(c.blamed), std::string::npos) << game.output;
    }
}
