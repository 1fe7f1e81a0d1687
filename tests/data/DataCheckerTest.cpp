// The data checker on the shipped data and on copies broken one fault at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/FileUtils.h"
#include "engine/core/Plist.h"
#include "game/app/DataFilesCheck.h"
#include "game/round/GameScene.h"
#include "tests/support/TempFolder.h"
#include "tools/checkdata/DataChecker.h"

namespace fs = std::filesystem;
using engine::Value;

namespace {

// The assets folder of the source tree, from a path the build passes in. Tests read from it and
// write only to the copies under built() and sources().
const fs::path kSources = fs::path(TSUMEKOMI_SOURCE_DIR) / "assets";

// Binary mode keeps the bytes as they are, line ends included. A file that cannot be opened gives
// an empty string, not an error.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

// Both forms return a reference into the tree, so nested calls reach a deep field and an
// assignment changes it in place. A literal 0 is an int, so it picks this form and not the one for
// keys.
Value& at(Value& v, int index) { return v.asValueVector().at(index); }
Value& at(Value& v, const char* key) { return v.asValueMap().at(key); }

// A copy of the shipped data laid out as the checker reads it: BUILT/data/*.plist from
// assets/data (as the asset build copies them) and SOURCES with the shapes and the C++ text list.
class DataCopy : public ::testing::Test {
public:
    // These members are public because the table functions below, which are no members of the
    // fixture, edit the copy through them. gtest makes a new fixture for each test, so the files
    // are copied afresh each time.
    void SetUp() override {
        fs::create_directories(built() / "data");
        fs::create_directories(sources() / "data");
        for (const auto& e : fs::directory_iterator(kSources / "data")) {
            // Passes over block_text.txt, which belongs under sources(), and the proofs folder,
            // which the proof test copies for itself.
            if (e.path().extension() == ".plist") fs::copy_file(e.path(), built() / "data" / e.path().filename());
        }
        fs::copy_file(kSources / "shapes.md", sources() / "shapes.md");
        fs::copy_file(kSources / "data" / "block_text.txt", sources() / "data" / "block_text.txt");
    }

    fs::path built() const { return fs::path(temp_.path()) / "built"; }
    fs::path sources() const { return fs::path(temp_.path()) / "sources"; }

    // Parses one list, lets edit change the tree and writes it back as XML. The name is relative
    // to built(), such as "data/combo.plist". A failed ASSERT leaves this method but not its
    // caller, which goes on with the file unedited while the test is marked as failed.
    void editPlist(const std::string& name, const std::function<void(Value&)>& edit) {
        const fs::path path = built() / name;
        auto root = engine::plist::parse(readText(path));
        ASSERT_TRUE(root.has_value()) << name;
        edit(*root);
        writeText(path, engine::plist::toXml(*root));
    }

    void editSource(const std::string& name, const std::string& from, const std::string& to) {
        const fs::path path = sources() / name;
        std::string text = readText(path);
        const size_t at = text.find(from);
        // Without this check, text that is no longer in the file would make replace throw; with
        // it, the failure shows the text looked for. Just the first match is replaced.
        ASSERT_NE(at, std::string::npos) << from;
        writeText(path, text.replace(at, from.size(), to));
    }

    // Reads the copy as it stands now, with a new checker each time, so a break has to come first.
    // checkProofs is not called, so the copy needs no proofs folder here.
    std::vector<std::string> dataFaults() {
        checkdata::DataChecker checker({built(), sources()});
        checker.checkData();
        return checker.faults().messages();
    }

private:
    TempFolder temp_;
};

TEST_F(DataCopy, ShippedDataHasNoFault) {
    const auto faults = dataFaults();
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// The round keeps its block sets in code; the shared file must say the same.
TEST(BlockSetsFile, MatchesTheRoundsTable) {
    auto root = engine::plist::parse(readText(kSources / "data" / "block_sets.plist"));
    ASSERT_TRUE(root.has_value());
    std::vector<std::vector<int>> sets;
    for (const Value& set : root->asValueMap().at("game").asValueVector()) {
        // A row is added before its numbers, so an empty set would still hold its place. Places
        // matter, as a stage's block_table names a set by its index.
        sets.emplace_back();
        for (const Value& n : set.asValueVector()) sets.back().push_back(n.asInt());
    }
    EXPECT_EQ(sets, GameScene::BLOCKS_TABLE);
}

// One fault to plant and the message it must bring. name becomes part of the gtest name, so keep
// it unique and made of letters and digits; expected is compared as a whole message, not as a
// beginning.
struct BrokenCopy {
    const char* name;
    std::function<void(DataCopy&)> breakIt;
    const char* expected;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of BrokenCopy;
// failures then print the name instead of raw bytes.
void PrintTo(const BrokenCopy& c, std::ostream* os) { *os << c.name; }

// DataCopy is already a gtest Test, so the parameter comes from the interface alone; TestWithParam
// would bring in a second Test base.
class BrokenDataTest : public DataCopy, public ::testing::WithParamInterface<BrokenCopy> {};

TEST_P(BrokenDataTest, NamesTheFault) {
    GetParam().breakIt(*this);
    const auto faults = dataFaults();
    EXPECT_TRUE(std::ranges::find(faults, GetParam().expected) != faults.end())
        << "expected: " << GetParam().expected << "\ngot:\n" << joined(faults);
}

// Breaks a copy by editing the root of one of its property lists.
std::function<void(DataCopy&)> onFile(const char* file, std::function<void(Value&)> edit) {
    // Captures by value, because the returned function is stored in a table and runs long after
    // this call has ended. Holding file as a bare pointer works because the tables pass string
    // literals.
    return [=](DataCopy& d) { d.editPlist(file, edit); };
}

// The same for entry `entry` of a stage file.
std::function<void(DataCopy&)> onStage(const char* file, int entry, std::function<void(Value&)> edit) {
    return onFile(file, [=](Value& root) { edit(at(root, entry)); });
}

// A fault can surface in another file than the edited one: with passenger 23 alone in block set 4,
// the message names the station whose block_table uses that set. Some messages also quote shipped
// values, such as 21 stations or block set 10, so a change to the shipped data can call for a
// change here.
const BrokenCopy kBroken[] = {
    {"MissingAchievement",
     onStage("data/yamanote_stage.plist", 0,
             [](Value& e) { at(e, "achievement").asValueVector().pop_back(); }),
     "data/yamanote_stage.plist: entry 0: achievement: has 2 achievements, the stars need 3"},
    {"AchievementKeyedLikeAClearCondition",
     onStage("data/sobu_stage.plist", 5,
             [](Value& e) {
                 // Renames the key by copying the value and then erasing the old entry. Both
                 // spellings are in use: stars are read under "conditions_type" and clear
                 // conditions under "condtions_type", so neither can be changed here alone.
                 auto& star = at(at(e, "achievement"), 0).asValueMap();
                 star["condtions_type"] = star.at("conditions_type");
                 star.erase("conditions_type");
             }),
     "data/sobu_stage.plist: entry 5: achievement[0].conditions_type: missing"},
    {"ComboStarWhosePartnersAreNotServed",
     onStage("data/yamanote_stage.plist", 2, [](Value& e) { at(at(at(e, "achievement"), 2), "score") = 0; }),
     "data/yamanote_stage.plist: entry 2: achievement[2].score: combo 0 (ヤンキーの集会) needs passengers 4 "
     "and 8, "
     "not both in block set 10"},
    {"BlockSetThatFitsNothing",
     onFile("data/block_sets.plist",
            [](Value& r) { at(at(r, "game"), 4) = Value(engine::ValueVector{Value(23)}); }),
     "data/yamanote_stage.plist: entry 0: block_table[1]: block set 4 has no passenger that fits the 4 x 3 "
     "car"},
    {"StationMissing", onFile("data/sobu_stage.plist", [](Value& r) { r.asValueVector().pop_back(); }),
     "data/sobu_stage.plist: has 20 stations; the line map has 21"},
    {"NameWithoutTheSpacedSuffix",
     onStage("data/yamanote_stage.plist", 0, [](Value& e) { at(e, "name") = "東京駅"; }),
     "data/yamanote_stage.plist: entry 0: name: \"東京駅\" is not written \"<駅名> 駅\""},
    {"CellOutsideItsBox",
     onFile("data/blocks.plist", [](Value& r) { at(at(at(at(r, 3), "blocks"), 0), "width") = 5; }),
     "data/blocks.plist: entry 3: blocks[0].width: 5 is outside 0 to 0"},
    {"FrameNotAfterItsBox",
     onFile("data/blocks.plist", [](Value& r) { at(at(r, 7), "image_filename") = "p8_w3_h3.png"; }),
     "data/blocks.plist: entry 7: image_filename: \"p8_w3_h3.png\" does not match the box 2 x 3"},
    {"TutorialFrameRenamed",
     onFile("data/blocks.plist", [](Value& r) { at(at(r, 1), "image_filename") = "p1_w1_h2.png"; }),
     "data/blocks.plist: entry 1: image_filename: is \"p1_w1_h2.png\" but the tutorial shows "
     "\"p2_w1_h2.png\" for this passenger"},
    {"NoDelinquentsCombo", onFile("data/combo.plist", [](Value& r) { at(at(r, 0), "BlockB") = 9; }),
     "data/combo.plist: has no combo of the two delinquents (4 and 8)"},
    {"RepeatedComboPair",
     onFile("data/combo.plist",
            [](Value& r) {
                at(at(r, 3), "BlockA") = 2;
                at(at(r, 3), "BlockB") = 0;
            }),
     "data/combo.plist: entry 3: repeats the pair of entry 1 and can never form"},
    {"TrainingCarTooLowForTheLesson",
     onStage("data/tutorial_stage.plist", 1, [](Value& e) { at(e, "height") = 3; }),
     "data/tutorial_stage.plist: entry 1: width: the script serves passenger 4, which does not fit this car"},
    {"TrainingRoundWithTheOtherSet",
     onStage("data/tutorial_stage.plist", 1, [](Value& e) { at(at(e, "block_table"), 0) = 0; }),
     "data/tutorial_stage.plist: entry 1: block_table: training round 2 must start with block set 1"},
    {"TextListOutOfStep", onFile("data/block_text.plist", [](Value& r) { at(r, 3) = "細身の青年。"; }),
     "assets/data/block_text.txt: does not hold the texts of data/block_text.plist, in order"},
    {"PassengerWithoutCells",
     onFile("data/blocks.plist", [](Value& r) { at(at(r, 3), "blocks") = engine::ValueVector{}; }),
     "data/blocks.plist: entry 3: blocks: lists no cell"},
    {"CellListedTwice",
     onFile("data/blocks.plist",
            [](Value& r) { at(at(at(r, 3), "blocks"), 1) = at(at(at(r, 3), "blocks"), 0); }),
     "data/blocks.plist: entry 3: blocks[1]: repeats a cell"},
    {"BlockSetNamingAPassengerTheCatalogueLacks",
     onFile("data/blocks.plist", [](Value& r) { r.asValueVector().resize(3); }),
     "data/blocks.plist: has 3 passengers; the texts and block sets need 28"},
    {"FirstStarThatClearingWins",
     onStage("data/yamanote_stage.plist", 0,
             [](Value& e) {
                 // Sets both numbers, so the case does not hang on the shipped scores. Ten per
                 // cent above 10000 is 11000, and 10900 falls 100 short of it.
                 at(at(at(e, "clear_conditions"), 0), "score") = 10000;
                 at(at(at(e, "achievement"), 0), "score") = 10900;
             }),
     "data/yamanote_stage.plist: entry 0: achievement[0].score: 10900 is less than 10 % above the score to clear, "
     "10000"},
    {"TrainingFirstStarThatClearingWins",
     onStage("data/tutorial_stage.plist", 0, [](Value& e) { at(at(at(e, "achievement"), 0), "score") = 1500; }),
     "data/tutorial_stage.plist: entry 0: achievement[0].score: 1500 is less than 10 % above the score to clear, "
     "1500"},
    {"NoClearCondition",
     onStage("data/saikyo_stage.plist", 2,
             [](Value& e) { at(e, "clear_conditions") = engine::ValueVector{}; }),
     "data/saikyo_stage.plist: entry 2: clear_conditions: is empty, so the station can never be cleared"},
    {"ComboFileThatIsADictionary",
     [](DataCopy& d) {
         // The text is well formed but its root is an empty dictionary, so the fault is about the
         // kind of root and not about the syntax.
         writeText(d.built() / "data/combo.plist", engine::plist::toXml(Value(engine::ValueMap{})));
     },
     "data/combo.plist: the root is not an array"},
    {"ComboFileOfJunk",
     [](DataCopy& d) { writeText(d.built() / "data/combo.plist", "\x01 junk, not a list"); },
     "data/combo.plist: is no property list: not a property list"},
    {"ComboFileBeyondTheSizeCap",
     [](DataCopy& d) {
         // The shipped text comes first and 2097152 spaces follow, so the size, not the content,
         // is what takes the file past 1048576 bytes.
         writeText(d.built() / "data/combo.plist",
                   readText(kSources / "data/combo.plist") + std::string(2 * 1024 * 1024, ' '));
     },
     "data/combo.plist: is larger than 1048576 bytes"},
    {"ShapeDrawingOutOfStep",
     [](DataCopy& d) { d.editSource("shapes.md", "## 8 p9_w2_h2.png", "## 8 p9_w2_h3.png"); },
     "assets/shapes.md: entry 8: names \"p9_w2_h3.png\", the data names \"p9_w2_h2.png\""},
};

INSTANTIATE_TEST_SUITE_P(OneFaultEach, BrokenDataTest, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

// Each rule of the data files, broken once: the data checker and the launch check both refuse
// the file, naming the file, the entry and the field, in the rule's words.
struct BrokenRule {
    const char* name;
    std::function<void(DataCopy&)> breakIt;
    // The two checks word the place differently: for a car width of 8 this line has "entry 2:
    // width" and launchLine has "station 2: key "width"", while the rule itself, "8 is outside 1
    // to 7", reads the same in both.
    const char* checkerLine;
    const char* launchLine;  // nullptr: the game does not read that file
};

void PrintTo(const BrokenRule& r, std::ostream* os) { *os << r.name; }

class DataRuleTest : public DataCopy, public ::testing::WithParamInterface<BrokenRule> {
protected:
    // The search paths live in the one shared FileUtils and point into this test's folder, so they
    // are cleared before another test can look there.
    void TearDown() override { engine::FileUtils::getInstance()->setSearchPaths({}); }

    // Points file lookups at the broken copy, then asks for the first fault; an empty string means
    // there is none. Since a single fault comes back, the test compares it by equality, so a row's
    // edit must not set off an earlier fault.
    std::string launchFault() {
        engine::FileUtils::getInstance()->setSearchPaths({built().string() + "/"});
        return DataFilesCheck::firstFault();
    }
};

TEST_P(DataRuleTest, BothChecksRefuseTheFileInTheRulesWords) {
    GetParam().breakIt(*this);
    const auto faults = dataFaults();
    EXPECT_TRUE(std::ranges::find(faults, GetParam().checkerLine) != faults.end())
        << "expected: " << GetParam().checkerLine << "\ngot:\n" << joined(faults);
    // Guards the comparison, because a null pointer cannot be compared with a std::string.
    if (GetParam().launchLine) {
        EXPECT_EQ(launchFault(), GetParam().launchLine);
    }
}

// TEST_F on the parameterised fixture runs once without a parameter, so this body must not call
// GetParam().
TEST_F(DataRuleTest, TheShippedDataPassesTheLaunchCheck) { EXPECT_EQ(launchFault(), ""); }

// Block set 25 is the first index past the end, as 25 sets end at 24. The range of a score depends
// on the condition it belongs to, so the entry picked matters: yamanote entry 0 is held to 1 to
// 2147483647, chuo entry 7 to 1 to 100. Name limits count characters, not bytes: five times three
// kana, a space and 駅 make 17.
const BrokenRule kRules[] = {
    {"CarWidth", onStage("data/chuo_stage.plist", 2, [](Value& e) { at(e, "width") = 8; }),
     "data/chuo_stage.plist: entry 2: width: 8 is outside 1 to 7",
     "data/chuo_stage.plist: station 2: key \"width\": 8 is outside 1 to 7"},
    {"CarHeight", onStage("data/sobu_stage.plist", 4, [](Value& e) { at(e, "height") = 2000; }),
     "data/sobu_stage.plist: entry 4: height: 2000 is outside 1 to 6",
     "data/sobu_stage.plist: station 4: key \"height\": 2000 is outside 1 to 6"},
    {"TimeLimit", onStage("data/yamanote_stage.plist", 0, [](Value& e) { at(e, "time_limit") = 2147483647; }),
     "data/yamanote_stage.plist: entry 0: time_limit: 2147483647 is outside 1 to 3600",
     "data/yamanote_stage.plist: station 0: key \"time_limit\": 2147483647 is outside 1 to 3600"},
    {"PassengerWidth", onFile("data/blocks.plist", [](Value& r) { at(at(r, 3), "width") = 2147483647; }),
     "data/blocks.plist: entry 3: width: 2147483647 is outside 1 to 7",
     "data/blocks.plist: passenger 3: key \"width\": 2147483647 is outside 1 to 7"},
    {"PassengerHeight", onFile("data/blocks.plist", [](Value& r) { at(at(r, 5), "height") = -1; }),
     "data/blocks.plist: entry 5: height: -1 is outside 1 to 6",
     "data/blocks.plist: passenger 5: key \"height\": -1 is outside 1 to 6"},
    {"ComboScore", onFile("data/combo.plist", [](Value& r) { at(at(r, 2), "Score") = -500; }),
     "data/combo.plist: entry 2: Score: -500 is outside 1 to 100000",
     "data/combo.plist: combo 2: key \"Score\": -500 is outside 1 to 100000"},
    {"ClearConditionType",
     onStage("data/chuo_stage.plist", 1,
             [](Value& e) { at(at(at(e, "clear_conditions"), 0), "condtions_type") = 3; }),
     "data/chuo_stage.plist: entry 1: clear_conditions[0].condtions_type: 3 is outside 0 to 2",
     "data/chuo_stage.plist: station 1 clear_conditions 0: key \"condtions_type\": 3 is outside 0 to 2"},
    {"StarType",
     onStage("data/saikyo_stage.plist", 3,
             [](Value& e) { at(at(at(e, "achievement"), 1), "conditions_type") = 7; }),
     "data/saikyo_stage.plist: entry 3: achievement[1].conditions_type: 7 is outside 0 to 3",
     "data/saikyo_stage.plist: station 3 achievement 1: key \"conditions_type\": 7 is outside 0 to 3"},
    {"ScoreTarget",
     onStage("data/yamanote_stage.plist", 0, [](Value& e) { at(at(at(e, "clear_conditions"), 0), "score") = -5; }),
     "data/yamanote_stage.plist: entry 0: clear_conditions[0].score: -5 is outside 1 to 2147483647",
     "data/yamanote_stage.plist: station 0 clear_conditions 0: key \"score\": -5 is outside 1 to 2147483647"},
    {"RideRateTarget",
     onStage("data/chuo_stage.plist", 7, [](Value& e) { at(at(at(e, "clear_conditions"), 0), "score") = 120; }),
     "data/chuo_stage.plist: entry 7: clear_conditions[0].score: 120 is outside 1 to 100",
     "data/chuo_stage.plist: station 7 clear_conditions 0: key \"score\": 120 is outside 1 to 100"},
    {"ComboStarInsideTheComboTable",
     onStage("data/yamanote_stage.plist", 3, [](Value& e) { at(at(at(e, "achievement"), 2), "score") = 99; }),
     "data/yamanote_stage.plist: entry 3: achievement[2].score: 99 is no entry of data/combo.plist (it has 25)",
     "data/yamanote_stage.plist: station 3 achievement 2: key \"score\": 99 is no entry of data/combo.plist (it "
     "has 25)"},
    {"ComboPartnerInsideTheCatalogue", onFile("data/combo.plist", [](Value& r) { at(at(r, 5), "BlockB") = 99; }),
     "data/combo.plist: entry 5: BlockB: 99 is no entry of data/blocks.plist (it has 28)",
     "data/combo.plist: combo 5: key \"BlockB\": 99 is no entry of data/blocks.plist (it has 28)"},
    {"BlockSetInsideTheTable",
     onStage("data/yamanote_stage.plist", 0, [](Value& e) { at(at(e, "block_table"), 1) = 25; }),
     "data/yamanote_stage.plist: entry 0: block_table[1]: 25 is no entry of the block sets (it has 25)",
     "data/yamanote_stage.plist: station 0: key \"block_table\": 25 is no entry of the block sets (it has 25)"},
    {"StationName", onStage("data/yamanote_stage.plist", 0, [](Value& e) { at(e, "name") = "ながいながいながいながいながい 駅"; }),
     "data/yamanote_stage.plist: entry 0: name: holds 17 characters, more than 16",
     "data/yamanote_stage.plist: station 0: key \"name\": holds 17 characters, more than 16"},
    {"StationNameInLatinLetters",
     onStage("data/saikyo_stage.plist", 1, [](Value& e) { at(e, "name_en") = std::string(33, 'A'); }),
     "data/saikyo_stage.plist: entry 1: name_en: holds 33 characters, more than 32",
     "data/saikyo_stage.plist: station 1: key \"name_en\": holds 33 characters, more than 32"},
    {"ComboName", onFile("data/combo.plist", [](Value& r) { at(at(r, 1), "ComboName") = "とてもながいながいながいコンボの名前"; }),
     "data/combo.plist: entry 1: ComboName: holds 18 characters, more than 16",
     "data/combo.plist: combo 1: key \"ComboName\": holds 18 characters, more than 16"},
    {"Description",
     onFile("data/block_text.plist",
            [](Value& r) {
                // 120 characters and the closing 。 make 121, one more than the limit.
                std::string text;
                for (int i = 0; i < 120; ++i) text += "長";
                at(r, 3) = text + "。";
            }),
     "data/block_text.plist: entry 3: description holds 121 characters, more than 120", nullptr},
};

INSTANTIATE_TEST_SUITE_P(OneRuleEach, DataRuleTest, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The shipped proofs on a copy of the data, as is and broken one way at a time: each break
// names the one proof it breaks.
TEST_F(DataCopy, AProofThatDoesNotHoldIsNamed) {
    const fs::path proofs = built() / "data" / "proofs";
    const auto proof = [&](const std::string& name) { return proofs / (name + ".txt"); };
    // Changes the first match. If from is not there, find gives npos and replace throws
    // std::out_of_range, so a stale text fails the test instead of leaving the proof whole.
    const auto replaceText = [&](const std::string& name, const std::string& from, const std::string& to) {
        std::string text = readText(proof(name));
        writeText(proof(name), text.replace(text.find(from), from.size(), to));
    };
    const struct {
        const char* what;
        std::function<void()> breakIt;
        // The start of the one fault expected, or empty for none. A start is enough where the rest
        // is left open, as in "yamanote-0.txt: line ", which omits the line number.
        std::string fault;
    } cases[] = {
        {"nothing", [] {}, ""},
        {"missing", [&] { fs::remove(proof("sobu-20")); }, "data/proofs/sobu-20.txt: cannot be opened"},
        {"cut short", [&] { writeText(proof("yamanote-0"), readText(proof("yamanote-0")).substr(0, 300)); },
         "data/proofs/yamanote-0.txt: line "},
        {"another station's",
         [&] { fs::copy_file(proof("saikyo-1"), proof("saikyo-2"), fs::copy_options::overwrite_existing); },
         "data/proofs/saikyo-2.txt: is the recording of line 1 station 1"},
        {"two stars", [&] { replaceText("chuo-7", "stars=111", "stars=110"); },
         "data/proofs/chuo-7.txt: its round does not win all three stars"},
        {"a star re-tuned",
         [&] {
             editPlist("data/chuo_stage.plist",
                       [](Value& r) { at(at(at(at(r, 4), "achievement"), 2), "score") = 1; });
         },
         "data/proofs/chuo-4.txt: the recording was made on other data"},
    };
    const fs::path stations = built() / "data" / "chuo_stage.plist";
    // Kept from before the first break. This is the one list that a case edits; a case that edits
    // another needs that one restored as well.
    const std::string shipped = readText(stations);
    for (const auto& c : cases) {
        // The order counts: clear the folder, since fs::copy fails on files that are already
        // there, copy the shipped proofs, restore the stations, then break one thing and check. On
        // the first pass there is no folder yet, which remove_all accepts.
        fs::remove_all(proofs);
        fs::copy(kSources / "data" / "proofs", proofs);
        writeText(stations, shipped);
        c.breakIt();
        checkdata::DataChecker checker({built(), sources()});
        checker.checkProofs();
        const auto faults = checker.faults().messages();
        // An exact count, unlike the searches above: a break that also upset another proof would
        // fail here. It is an ASSERT because faults[0] is read next, and a failure ends the
        // remaining cases.
        ASSERT_EQ(faults.size(), c.fault.empty() ? 0u : 1u) << c.what << ":\n" << joined(faults);
        if (!c.fault.empty()) {
            EXPECT_EQ(faults[0].substr(0, c.fault.size()), c.fault) << c.what;
        }
    }
}
