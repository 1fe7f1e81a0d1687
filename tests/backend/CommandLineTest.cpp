/*
 * Starts the built game as a separate process and judges it from outside, by its exit status, its
 * output and the files it leaves. The fixture supplies a temporary folder, the arguments for a
 * headless run that keeps its data there, and a helper that writes script files. Each command line
 * is one string, with the common part in front and the arguments of the case after it.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "tests/support/GameProcess.h"
#include "tests/support/TempFolder.h"

namespace {

class CommandLineTest : public ::testing::Test {
protected:
    TempFolder folder;
    // The space at the end lets a test append its own arguments directly.
    std::string common() const { return "--headless --data-dir " + folder.path() + " "; }
    // Returns the path so that a script can be written inside a table row. All rows are built
    // before the first run, so each script needs its own name, or a later one would overwrite it.
    std::string script(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name) << text;
        return folder / name;
    }
};

}  // namespace

TEST_F(CommandLineTest, BadOptionsAndScriptsExitTwoWithOneLineNamingThem) {
    const struct {
        std::string arguments;
        std::string named;
    } cases[] = {
        {"--bogus", "'--bogus'"},
        {"stray", "'stray'"},
        {"--size", "--size"},
        {"--size 100", "'100'"},
        {"--size 0x100", "'0x100'"},
        {"--size 100x200x3", "'100x200x3'"},
        {"--seconds abc", "'abc'"},
        {"--seconds -1", "'-1'"},
        {"--seconds nan", "'nan'"},
        {"--seconds 1e99", "'1e99'"},
        {"--seconds 2s", "'2s'"},
        {"--seconds +2", "'+2'"},
        {"--seed -5", "'-5'"},
        {"--headless=yes", "--headless"},
        {"--script " + folder / "missing.txt", "missing.txt"},
        {"--script " + script("verb.txt", "wait 1\njump 1 2\n"), "verb.txt:2: unknown command 'jump'"},
        {"--script " + script("tap.txt", "# a tap\n\ntap 10\n"), "tap.txt:3: 'tap'"},
        {"--script " + script("wait.txt", "wait -2\n"), "wait.txt:1: 'wait'"},
        {"--script " + script("long.txt", "wait 3e17\n"), "long.txt:1: 'wait' needs seconds from 0 to 86400"},
        {"--script " + folder.path(), "cannot read script"},
        {"--script " + script("extra.txt", "background now\n"), "'now'"},
        {"--script " + script("key.txt", "key space\n"), "'key'"},
        {"--script " + script("name.txt", "shot ../escape\n"), "'shot'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const GameProcess outcome = GameProcess::run(common() + c.arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_NE(outcome.output.find(c.named), std::string::npos) << outcome.output;
        // Exactly one line break means exactly one line of output, with no usage text around the
        // message.
        EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), 1) << outcome.output;
    }
}

TEST_F(CommandLineTest, TheBinaryRunsHeadlessAndShootsItsFirstScene) {
    EXPECT_EQ(GameProcess::run(common() + "--seconds 1 --log " + folder / "run.log").status, 0);
    std::ifstream log(folder / "run.log");
    std::string line;
    // The first log line has to give the window size, here the one used when no --size is passed.
    // If no line can be read, the search is skipped.
    EXPECT_TRUE(std::getline(log, line) && line.find("headless at 540x960") != std::string::npos) << line;
    const std::string shots = folder / "shots";
    ASSERT_EQ(GameProcess::run(common() + "--seconds 0.5 --screenshot-dir " + shots).status, 0);
    ASSERT_TRUE(std::filesystem::is_directory(shots));
    const auto first = std::filesystem::directory_iterator(shots);
    // A default-built iterator is the end marker, so equality would mean an empty folder. This has
    // to be ruled out before first is used.
    ASSERT_NE(first, std::filesystem::directory_iterator());
    EXPECT_EQ(first->path().extension(), ".png");
    const GameProcess help = GameProcess::run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--screenshot-dir"), std::string::npos);
}

TEST_F(CommandLineTest, ALogFileThatCannotBeWrittenIsWarnedAboutOnce) {
    // On Linux /dev/full opens normally but fails every write for lack of space, so the trouble
    // shows only once lines are written.
    const GameProcess run = GameProcess::run(common() + "--seconds 1 --log /dev/full");
    // A log that cannot be written does not fail the run.
    EXPECT_EQ(run.status, 0);
    size_t warnings = 0;
    // Each search starts one character after the last hit, so repeated warnings are all counted.
    for (size_t at = run.output.find("cannot write to /dev/full"); at != std::string::npos;
         at = run.output.find("cannot write to /dev/full", at + 1)) {
        ++warnings;
    }
    EXPECT_EQ(warnings, 1u) << run.output;
}

TEST_F(CommandLineTest, TheDemoShootsIntoAFreshFolderOfItsOwn) {
    // Someone else's link, planted where a folder of a fixed name would be.
    const std::string shared = folder / "tmp";
    std::filesystem::create_directories(shared + "/tsumekomi-autoplay");
    std::ofstream(folder / "victim.txt") << "precious";
    std::filesystem::create_symlink(folder / "victim.txt", shared + "/tsumekomi-autoplay/start.png");
    const char* tmpdir = std::getenv("TMPDIR");
    // Copied because the pointer from getenv may no longer be valid after setenv.
    const std::string saved = tmpdir ? tmpdir : "";
    // The child process inherits this variable, so its temporary folder becomes the prepared one.
    setenv("TMPDIR", shared.c_str(), 1);
    const GameProcess demo = GameProcess::run(common() + "--round 0 0");
    // Put back before the assertions, which could leave the test early. An empty copy stands for a
    // variable that was not set.
    saved.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", saved.c_str(), 1);

    EXPECT_EQ(demo.status, 0) << demo.output;
    std::smatch named;
    ASSERT_TRUE(std::regex_search(demo.output, named, std::regex("autoplay screenshots go to (\\S+)")))
        << demo.output;
    const std::filesystem::path shots = named[1].str();
    // The new folder lies directly in the temporary one, and the dash checked next tells it from
    // the planted folder.
    EXPECT_EQ(shots.parent_path(), shared);
    EXPECT_EQ(shots.filename().string().rfind("tsumekomi-autoplay-", 0), 0u) << shots;
    // Only the owner may read, write or enter the folder.
    EXPECT_EQ(std::filesystem::status(shots).permissions(), std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::filesystem::is_regular_file(shots / "start.png"));
    std::ifstream victim(folder / "victim.txt");
    // Writing start.png through the planted link would have replaced this text.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "precious");
}
