/*
 * Checks that the combo table reads its property list, finds combos by passenger pair, names the
 * fault in a malformed file and is shared per folder. The builders combo(), entry() and plist()
 * put the XML together; useFolder() writes it to a temporary folder and makes that the search
 * path, and the table is then read by its usual relative name. A failed read shows in error() and
 * an empty entries().
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/FileUtils.h"
#include "game/data/ComboTable.h"
#include "tests/support/TempFolder.h"

namespace {

std::string entry(const std::string& body) { return "<dict>" + body + "</dict>"; }

// The name goes into the XML as it is, so it must not contain characters such as & or <.
std::string combo(int a, int b, int score, const std::string& name) {
    return entry("<key>BlockA</key><integer>" + std::to_string(a) + "</integer><key>BlockB</key><integer>" +
                 std::to_string(b) + "</integer><key>Score</key><integer>" + std::to_string(score) +
                 "</integer><key>ComboName</key><string>" + name + "</string>");
}

std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><array>" + entries +
           "</array></plist>";
}

class ComboTableTest : public ::testing::Test {
protected:
    // FileUtils is one shared instance; without this, later tests would still search a temporary
    // folder of this one.
    void TearDown() override { engine::FileUtils::getInstance()->setSearchPaths({}); }

    // A data folder holding this combo file, searched first.
    void useFolder(const TempFolder& folder, const std::string& content) {
        folder.write(ComboTable::FILE, content);
        engine::FileUtils::getInstance()->setSearchPaths({folder.path()});
    }
};

}  // namespace

TEST_F(ComboTableTest, TheFirstEntryThatPairsTwoPassengersFormsEitherWayRound) {
    TempFolder folder;
    useFolder(folder, plist(combo(4, 8, 1000, "ヤンキーの集会") + combo(3, 3, 500, "同類") +
                            combo(8, 4, 9, "二度目")));
    const ComboTable table = ComboTable::read(ComboTable::FILE);
    ASSERT_EQ(table.error(), "");
    ASSERT_EQ(table.entries().size(), 3u);
    const struct {
        int a, b;
        int score;  // 0: no combo
    } cases[] = {{4, 8, 1000}, {8, 4, 1000}, {3, 3, 500}, {3, 4, 0}, {8, 8, 0}};
    for (const auto& c : cases) {
        // Entry 2 pairs 8 and 4 again with score 9, but entry 0 already pairs them, so 8+4 gives
        // 1000 as well. 3+3 shows that a passenger can pair with its own kind, while 8+8 finds
        // nothing.
        const Combo* formed = table.formedBy(c.a, c.b);
        EXPECT_EQ(formed ? formed->score : 0, c.score) << c.a << "+" << c.b;
    }
    EXPECT_EQ(table.at(0)->name, "ヤンキーの集会");
    EXPECT_EQ(table.at(3), nullptr);
    EXPECT_EQ(table.at(-1), nullptr);
}

TEST_F(ComboTableTest, AMalformedFileGivesAnEmptyTableAndNamesTheFault) {
    const struct {
        std::string content, error;
    } cases[] = {
        {"", "data/combo.plist: file not found"},
        {plist(combo(4, 8, 1000, "a") + entry("<key>BlockA</key><integer>1</integer>")),
         "data/combo.plist: combo 1: key \"BlockB\" is missing"},
        {plist(entry("<key>BlockA</key><string>4</string>")),
         "data/combo.plist: combo 0: key \"BlockA\" is not an integer"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        // Empty content means that no file is written at all, so the search path is set without
        // useFolder().
        if (!c.content.empty())
            useFolder(folder, c.content);
        else
            engine::FileUtils::getInstance()->setSearchPaths({folder.path()});
        const ComboTable table = ComboTable::read(ComboTable::FILE);
        EXPECT_EQ(table.error(), c.error);
        // In the second case entry 0 is well formed, yet it is dropped too: one bad entry empties
        // the whole table.
        EXPECT_TRUE(table.entries().empty());
    }
}

// The file never changes while the game runs: it is read at the first use only.
TEST_F(ComboTableTest, TheSharedTableIsReadOncePerFolder) {
    TempFolder first, second;
    useFolder(first, plist(combo(1, 2, 300, "first")));
    const ComboTable& table = ComboTable::shared();
    // The edit changes the file but not the search path, so the table in memory keeps 1+2 and
    // knows no 5+6.
    first.write(ComboTable::FILE, plist(combo(5, 6, 700, "edited")));
    EXPECT_EQ(&ComboTable::shared(), &table);
    ASSERT_NE(ComboTable::shared().formedBy(1, 2), nullptr);
    EXPECT_EQ(ComboTable::shared().formedBy(5, 6), nullptr);

    // A new search path makes the next shared() read again; from here on the test asks shared()
    // anew and leaves the earlier reference alone.
    useFolder(second, plist(combo(5, 6, 700, "second")));
    ASSERT_NE(ComboTable::shared().formedBy(5, 6), nullptr);
    EXPECT_EQ(ComboTable::shared().formedBy(5, 6)->name, "second");
}
