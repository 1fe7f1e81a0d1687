/*
 * Loads saves that are broken, out of range or behind their copy, and checks that the player's
 * progress survives. The tests write files through the game's own save calls or by hand, make the
 * data load from disk again, and compare what the getters then return with what was there before.
 * A save has a main file and a .bak copy: saving turns the old main file into the copy, and
 * loading falls back on it. Damaged files are expected under a name containing .damaged-. The link
 * replacement and its linksRefused switch are global to the test program.
 */
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "game/progress/SaveFile.h"
#include "tests/progress/SaveFixture.h"

using namespace engine;

// Whether link(2) fails as on a file system without hard links: the page's, FAT cards.
bool linksRefused = false;

// Defining link here puts it in place of the C library's for the program's own calls. The normal
// path has to go through the raw system call, since calling link again would come straight back to
// this function.
extern "C" int link(const char* from, const char* to) {
    if (!linksRefused) return static_cast<int>(::syscall(SYS_link, from, to));
    // EPERM is what link(2) reports when the file system has no hard links, and callers read it
    // from errno beside the -1.
    errno = EPERM;
    return -1;
}

namespace {

// Stations of each area, in area order. Progress uses these counts both to fill its flat list and
// to find a station in it, so a count that is too low would leave stations uncompared.
constexpr int STATIONS[4] = {23, 17, 23, 21};
// Stands in for a value in the written text, which then takes what no Value can hold.
constexpr int MARKER = 777000777;

// Everything the player would miss, station by station.
struct Progress {
    std::vector<DataManager::StageData> stations;
    std::vector<int> curStages;
    int coin = 0, tutorial = 0, popupVersion = 0, reviewFlg = 0;

    // Reads everything through the getters, so a snapshot shows the values as the game uses them
    // after loading, not as the file spells them. getCurStage takes no area, hence the setArea
    // before each call; the last area stays selected afterwards.
    static Progress of(DataManager& data) {
        Progress p;
        for (int area = 0; area < 4; ++area) {
            for (int stage = 0; stage < STATIONS[area]; ++stage) {
                DataManager::StageData s;
                s.state = data.getClearState(area, stage);
                s.bestScore = data.getBestScore(area, stage);
                for (int star = 0; star < 3; ++star) s.achieve[star] = data.getAchievement(area, stage, star);
                p.stations.push_back(s);
            }
            StageManager::getInstance()->setArea(area);
            p.curStages.push_back(data.getCurStage());
        }
        p.coin = data.getCoin();
        p.tutorial = data.getTutorial();
        p.popupVersion = data.getPopupVersion();
        p.reviewFlg = data.getReviewFlg();
        return p;
    }
    bool operator==(const Progress&) const = default;
    // The areas lie one after another: area 2, stage 1 is at 23 + 17 + 1 = 41. The reference lets
    // a case change its expected progress in place.
    DataManager::StageData& station(int area, int stage) {
        int index = stage;
        for (int a = 0; a < area; ++a) index += STATIONS[a];
        return stations[index];
    }
};

class DamagedSaveTest : public SaveFixture {
protected:
    // Five Yamanote stations cleared with stars and scores, the Chuo line's first one too.
    void playSomeRounds() {
        data.load();
        data.stageLoad();
        for (int stage = 0; stage < 5; ++stage) {
            data.setClearState(0, stage, CLEARED);
            data.setBestScore(0, stage, 1000 + 10 * stage);
            data.setAchievement(0, stage, 0);
            data.setAchievement(0, stage, 2);
        }
        data.setClearState(0, 5, OPENED);
        data.setClearState(2, 0, CLEARED);
        data.setClearState(2, 1, OPENED);
        StageManager::getInstance()->setArea(0);
        data.setCurStage(4);
        data.addCoin(120);
        data.setTutorial(2);
        data.setPopupVersion(4);
        data.save();
        data.stageSave();
    }
    // The file as the game wrote it, with one value replaced by `raw` in the text.
    std::string withValue(const std::string& file, const std::function<void(ValueMap&)>& mark,
                          const std::string& raw) {
        // An int cannot hold a number such as 99999999999, so mark puts MARKER in the tree and the
        // raw digits replace it once the tree is text. mark has to set one MARKER: the first match
        // is replaced, and with no match replace throws std::out_of_range.
        ValueMap root = readFile(file);
        mark(root);
        std::string text = plist::toXml(Value(root));
        const std::string marker = "<integer>" + std::to_string(MARKER) + "</integer>";
        return text.replace(text.find(marker), marker.size(), "<integer>" + raw + "</integer>");
    }
    static std::vector<std::string> keptAside(const std::string& file, const TempFolder& folder) {
        std::vector<std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            // .damaged- must follow the file name directly, so data.plist does not pick up what
            // was set aside from data.plist.bak.
            if (name.rfind(file + ".damaged-", 0) == 0) kept.push_back(name);
        }
        return kept;
    }
};

std::function<void(ValueMap&)> stationValue(const char* line, int stage, const char* key) {
    // Captured by value, because the function runs after this call has returned; the strings
    // behind the pointers must live on, as literals do. The station is found by index, so the file
    // must already hold it.
    return [=](ValueMap& root) { root[line].asValueVector()[stage].asValueMap()[key] = MARKER; };
}

std::function<void(ValueMap&)> topValue(const char* key) {
    return [=](ValueMap& root) { root[key] = MARKER; };
}

}  // namespace

// One value outside its range falls back alone, to the nearest value that loses no progress.
TEST_F(DamagedSaveTest, AValueOutOfRangeFallsBackAloneAndTheRestIsKept) {
    playSomeRounds();
    const std::string stageText = readText("stage.plist");
    const std::string userText = readText("data.plist");
    // The snapshot is taken after a reload, so that it holds what the files give back and not what
    // was left in memory.
    restart();
    const Progress played = Progress::of(data);
    // raw goes into the text at the place mark picks, and expect turns the played progress into
    // what should load. An empty expect means the fallback equals the played value: tutorial 7
    // comes back as 2. A bad state depends on the station before it: station 4 becomes OPENED
    // because station 3 is cleared, while station 8 follows a locked one and stays as it was.
    const struct {
        const char* what;
        const char* file;
        std::function<void(ValueMap&)> mark;
        std::string raw;
        std::function<void(Progress&)> expect;
    } cases[] = {
        {"best score beyond int", "stage.plist", stationValue("_yamanote", 2, "best_score"), "3000000000",
         [](Progress& p) { p.station(0, 2).bestScore = INT_MAX; }},
        {"negative best score", "stage.plist", stationValue("_yamanote", 3, "best_score"), "-40",
         [](Progress& p) { p.station(0, 3).bestScore = 0; }},
        {"state beyond range after a cleared station", "stage.plist", stationValue("_yamanote", 4, "state"),
         "9", [](Progress& p) { p.station(0, 4).state = OPENED; }},
        {"state below range after a locked station", "stage.plist", stationValue("_yamanote", 8, "state"),
         "-1", [](Progress&) {}},
        {"first station's state beyond int", "stage.plist", stationValue("_saikyo", 0, "state"),
         "99999999999", [](Progress&) {}},
        {"coins at the int limit", "data.plist", topValue("_coin"), "2147483647",
         [](Progress& p) { p.coin = 9999; }},
        {"coins beyond int", "data.plist", topValue("_coin"), "99999999999",
         [](Progress& p) { p.coin = 9999; }},
        {"negative coins", "data.plist", topValue("_coin"), "-5", [](Progress& p) { p.coin = 0; }},
        {"tutorial beyond its last step", "data.plist", topValue("_tutorial"), "7", [](Progress&) {}},
        {"review flag beyond 1", "data.plist", topValue("_reviewFlg"), "5",
         [](Progress& p) { p.reviewFlg = 1; }},
        {"negative notice version", "data.plist", topValue("_popupVersion"), "-3",
         [](Progress& p) { p.popupVersion = 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are put back each time, so the damage and the added coins of one case do not
        // reach the next.
        writeFile("stage.plist", stageText);
        writeFile("data.plist", userText);
        writeFile(c.file, withValue(c.file, c.mark, c.raw));
        restart();
        Progress expected = played;
        c.expect(expected);
        EXPECT_TRUE(Progress::of(data) == expected);
        // The purse stays a purse on the next reward.
        data.addCoin(3);
        // If a count of 2147483647 had come through loading, adding 3 would overflow int; capped
        // at 9999, the purse must not grow past that either.
        EXPECT_LE(data.getCoin(), 9999);
    }
}

TEST_F(DamagedSaveTest, ADamagedFileIsKeptAsideNeverDeletedAndItsCopyIsUsed) {
    const std::string good = plist::toXml(Value(ValueMap{{"_coin", 7}}));
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<array>";
    // Each text is wrong in its own way. The 100,000 unclosed arrays would exhaust the stack of a
    // parser that recursed without a limit. The large one is a good file followed by spaces, so
    // its size is the one thing against it.
    const struct {
        const char* what;
        std::string text;
    } damage[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"garbage", "\x01\x02 not a plist at all"},
        {"wrong root", "<plist><array><integer>1</integer></array></plist>"},
        {"nothing valid", plist::toXml(Value(ValueMap{{"_coin", "many"}, {"other", 3}}))},
        {"nested 100,000 deep", "<plist>" + deep + "</plist>"},
        {"far too large", good + std::string(SaveFile::MAX_BYTES, ' ')},
    };
    // Setting a file aside must work with and without hard links, so the whole table runs twice.
    for (const bool refused : {false, true})
        for (const auto& d : damage) {
            SCOPED_TRACE(std::string(d.what) + (refused ? ", no hard links" : ""));
            linksRefused = refused;
            TempFolder folder;
            FileUtils::getInstance()->setWritablePath(folder.path());
            data.reset();
            data.addCoin(5);
            data.save();
            data.addCoin(2);
            data.save();  // the 5-coin file becomes the copy
            FileUtils::getInstance()->writeStringToFile(d.text, folder / "data.plist");
            LogCapture capture;
            data.reset();
            data.load();
            // The overwritten file held 7 coins; 5 is what the copy holds.
            EXPECT_EQ(data.getCoin(), 5);
            // Two saves, so that the rotation from main file to copy runs again. The damaged file
            // must still be there once, byte for byte.
            data.save();
            data.save();

            const std::vector<std::string> kept = keptAside("data.plist", folder);
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_TRUE(FileUtils::getInstance()->getStringFromFile(folder / kept[0]) == d.text);
            EXPECT_TRUE(capture.contains("kept as " + folder / kept[0]));
        }
    // The switch is global and would otherwise stay on for the tests that follow.
    linksRefused = false;
    FileUtils::getInstance()->setWritablePath(dir.path());
}

TEST_F(DamagedSaveTest, WithBothFilesDamagedBothAreKeptAndTheDefaultsStand) {
    writeFile("stage.plist", "junk");
    // A plist that parses but holds no known value counts as damaged just like junk, so both files
    // are set aside.
    writeFile("stage.plist.bak", "<plist><dict/></plist>");
    restart();
    for (int area = 0; area < 4; ++area) {
        EXPECT_EQ(data.getClearState(area, 0), OPENED);
        EXPECT_EQ(data.getStageClearNum(area), 0);
    }
    EXPECT_EQ(keptAside("stage.plist", dir).size(), 1u);
    EXPECT_EQ(keptAside("stage.plist.bak", dir).size(), 1u);
}

// A file that reads but holds nothing valid never pushes the good copy out.
TEST_F(DamagedSaveTest, AFileHoldingNothingValidNeverReplacesTheGoodCopy) {
    playSomeRounds();
    data.stageSave();  // the copy holds the progress too
    restart();
    const Progress played = Progress::of(data);
    writeFile("stage.plist", plist::toXml(Value(ValueMap{{"_yamanote", ValueVector{Value("x")}}})));
    restart();
    EXPECT_TRUE(Progress::of(data) == played);
    data.stageSave();
    data.stageSave();
    // With the main file gone, the restart can take the progress from the copy alone.
    std::filesystem::remove(dir / "stage.plist");
    restart();
    EXPECT_TRUE(Progress::of(data) == played);
}

// The copy with more progress wins over a file that is behind it, and stays the copy.
TEST_F(DamagedSaveTest, TheFileWithMoreProgressWinsAndIsNeverRotatedOut) {
    playSomeRounds();
    restart();
    const Progress played = Progress::of(data);
    // The full progress becomes the copy, and the main file written next knows of a single cleared
    // station with a score of 10.
    std::filesystem::rename(dir / "stage.plist", dir / "stage.plist.bak");
    const ValueMap oneClear = {{"state", CLEARED},
                               {"best_score", 10},
                               {"achieve01", false},
                               {"achieve02", false},
                               {"achieve03", false}};
    writeFile("stage.plist", plist::toXml(Value(ValueMap{{"_yamanote", ValueVector{Value(oneClear)}}})));
    restart();
    EXPECT_TRUE(Progress::of(data) == played);

    // Saving over the file that is behind keeps the copy that is ahead.
    writeFile("stage.plist", plist::toXml(Value(ValueMap{{"_yamanote", ValueVector{Value(oneClear)}}})));
    // A save normally makes the old main file the copy. Here that would replace six cleared
    // stations with one, so the copy must stay; removing the main file then shows what it holds.
    data.stageSave();
    std::filesystem::remove(dir / "stage.plist");
    restart();
    EXPECT_TRUE(Progress::of(data) == played);
}
