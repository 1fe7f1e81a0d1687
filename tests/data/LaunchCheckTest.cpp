// The game reads every data file at launch and refuses a bad one: exit status 2 and a line
// naming the file and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/Plist.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TempFolder.h"

using engine::Value;

namespace {

// A file whose text doesn't parse comes back as a default Value. Nothing is reported here, so the
// trouble shows up only in the test that uses it.
Value shipped(const std::string& name) {
    std::ifstream in(std::string(TSUMEKOMI_BINARY_DIR) + "/assets/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return engine::plist::parse(text.str()).value_or(Value());
}

// Both overloads return references into the tree, so calls can be nested and assigned to: at(at(r,
// 3), "blocks") = ... changes the root itself, which edited() then writes out.
Value& at(Value& v, int index) { return v.asValueVector().at(index); }
Value& at(Value& v, const char* key) { return v.asValueMap().at(key); }

struct BadFile {
    const char* what;
    const char* file;
    std::function<std::string(Value&)> spoil;  // edits the shipped file, or gives new text
    // Searched for as part of the output, after the "tsumekomi: " prefix the test adds, so other
    // output may stand around it.
    const char* line;
};

std::string edited(Value& root) { return engine::plist::toXml(root); }

// A spoiler that edits the shipped file in place.
std::function<std::string(Value&)> editing(std::function<void(Value&)> edit) {
    // Captured by value, because the returned function stays in BAD_FILES long after this call's
    // parameter is gone.
    return [edit](Value& root) {
        edit(root);
        return edited(root);
    };
}

// Each row does a single kind of damage, so the expected line can name the exact place. Indexes
// count from 0. A height of 3 in a box 3 cells high is one too many, as only 0 to 2 fit; resize(3)
// keeps passengers 0 to 2, so number 18 is missing. The oversized combo file gains 2097152 spaces,
// twice the cap, after otherwise untouched content.
const BadFile BAD_FILES[] = {
    {"a passenger with no cells", "data/blocks.plist",
     editing([](Value& r) { at(at(r, 3), "blocks") = engine::ValueVector{}; }),
     "data/blocks.plist: passenger 3: key \"blocks\" lists no cell"},
    {"a cell listed twice", "data/blocks.plist",
     editing([](Value& r) { at(at(at(r, 3), "blocks"), 1) = at(at(at(r, 3), "blocks"), 0); }),
     "data/blocks.plist: passenger 3: cell 1 (0, 0) is listed twice"},
    {"a cell outside its box", "data/blocks.plist",
     editing([](Value& r) { at(at(at(at(r, 3), "blocks"), 2), "height") = 3; }),
     "data/blocks.plist: passenger 3: cell 2 (0, 3) lies outside the 1 x 3 box"},
    {"a catalogue without the passengers a station draws", "data/blocks.plist",
     editing([](Value& r) { r.asValueVector().resize(3); }),
     "data/blocks.plist: the block set names passenger 18, which it lacks"},
    {"a round that never ends", "data/yamanote_stage.plist",
     editing([](Value& r) { at(at(r, 0), "time_limit") = 0; }),
     "data/yamanote_stage.plist: station 0: key \"time_limit\": 0 is outside 1 to 3600"},
    {"a station with no clear condition", "data/saikyo_stage.plist",
     editing([](Value& r) { at(at(r, 2), "clear_conditions") = engine::ValueVector{}; }),
     "data/saikyo_stage.plist: station 2: key \"clear_conditions\" is empty"},
    {"a combo file that is a dictionary", "data/combo.plist",
     [](Value&) {
         // Well-formed XML with the wrong kind of root, so the refusal must come from the check of
         // the root's type and not from the parser.
         return engine::plist::toXml(Value(engine::ValueMap{{"Score", 1}}));
     },
     "data/combo.plist: the root is not an array"},
    {"a combo file of junk", "data/combo.plist", [](Value&) { return std::string("\x01 junk, not a list"); },
     "data/combo.plist: not a property list"},
    {"a combo file beyond the size cap", "data/combo.plist",
     [](Value& r) { return edited(r) + std::string(2 * 1024 * 1024, ' '); },
     "data/combo.plist: larger than 1048576 bytes"},
};

}  // namespace

TEST(LaunchCheck, ABadDataFileIsRefusedAtLaunch) {
    for (const BadFile& bad : BAD_FILES) {
        SCOPED_TRACE(bad.what);
        // A new folder for each row, so one row's spoiled file can't cause the next row's refusal.
        TempFolder folder;
        Value root = shipped(bad.file);
        folder.write(std::string("assets/") + bad.file, bad.spoil(root));
        // The / binds tighter than the +, so each folder path is built before it joins the command
        // line.
        const GameProcess game = GameProcess::run("--headless --seconds 1 --data-dir " + folder / "data" +
                                                  " --assets " + folder / "assets");
        // EXPECT, not ASSERT, so a failing row doesn't hide the rows after it.
        EXPECT_EQ(game.status, 2) << game.output;
        EXPECT_NE(game.output.find(std::string("tsumekomi: ") + bad.line), std::string::npos) << game.output;
    }
}

// The counterpart to the refusals: without --assets no spoiled file is offered, and the run must
// end with status 0.
TEST(LaunchCheck, TheShippedDataLaunches) {
    TempFolder folder;
    const GameProcess game = GameProcess::run("--headless --seconds 0.5 --data-dir " + folder / "data");
    EXPECT_EQ(game.status, 0) << game.output;
}
