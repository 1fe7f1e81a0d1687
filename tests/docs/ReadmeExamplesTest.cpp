/*
 * Keeps the README true by running what it shows. One test takes every inline command of the game
 * binary out of the text and expects exit status 0. The other writes the bug report example to a
 * file, plays it as a script and looks into the dump it leaves. Both read the README from the
 * source folder when they run, so a change to its wording or fences can fail them without any
 * change to the game.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/GameProcess.h"
#include "tests/support/TempFolder.h"

namespace {

std::string readme() {
    std::ifstream file(TSUMEKOMI_SOURCE_DIR "/README.md");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The options of every `build/tsumekomi ...` span, as written.
std::vector<std::string> binaryExamples(const std::string& text) {
    std::vector<std::string> found;
    // The group takes everything up to the closing backtick, line breaks included, so a span
    // wrapped over two lines is still found.
    const std::regex span("`build/tsumekomi ([^`]*)`");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), span); it != std::sregex_iterator(); ++it) {
        found.push_back((*it)[1]);
    }
    return found;
}

// The fenced block that follows `marker`.
std::string blockAfter(const std::string& text, const std::string& marker) {
    const size_t at = text.find(marker);
    // Only a fence without a language name matches. A missing marker makes this search start at
    // npos and fail too, and the result is then empty.
    const size_t open = text.find("```\n", at);
    const size_t close = text.find("```", open + 4);
    return at == std::string::npos || open == std::string::npos ? ""
                                                                : text.substr(open + 4, close - open - 4);
}

}  // namespace

TEST(ReadmeExamples, EveryRunOfTheGameBinaryEndsWell) {
    const std::vector<std::string> examples = binaryExamples(readme());
    // Without this, a README with no matching span would pass by running nothing.
    ASSERT_FALSE(examples.empty());
    for (const std::string& options : examples) {
        SCOPED_TRACE(options);
        TempFolder folder;  // the run's fresh data folder goes in here
        const GameProcess game = GameProcess::run(options, "TMPDIR=" + folder.path());
        EXPECT_EQ(game.status, 0) << game.output.substr(0, 2000);
    }
}

TEST(ReadmeExamples, TheBugReportScriptOpensThePauseWindow) {
    const std::string script = blockAfter(readme(), "Example, a bug report:");
    // Also stops an empty block. The shot's name becomes the name of the dump file read below.
    ASSERT_NE(script.find("shot after-pause"), std::string::npos);
    TempFolder folder;
    const std::string file = folder.write("bug.txt", script);
    // As the replay line runs it (./run play adds --headless without a display).
    const GameProcess game = GameProcess::run(
        "--headless --round 0 0 --script " + file + " --dump-dir " + folder.path() + "bug --seed 7",
        "TMPDIR=" + folder.path());
    ASSERT_EQ(game.status, 0) << game.output;
    std::ifstream dump(folder.path() + "bug/after-pause.json");
    std::stringstream tree;
    tree << dump.rdbuf();
    // The pause window's tag.
    EXPECT_NE(tree.str().find("\"tag\": 67"), std::string::npos);
}
