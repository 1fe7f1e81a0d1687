/*
 * Checks how files are found, read, written and renamed, using real temporary folders. Names are
 * looked up through the search paths and then the writable folder, so most tests place files in
 * one of three folders and ask for them by bare name. Failures are expected as empty results or
 * false, and where a log line matters a LogCapture is opened just before the call. FileUtils is a
 * single shared object, so the fixture sets its paths before each test and clears them afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// Two asset folders and a writable one, searched in that order.
class FileUtilsTest : public ::testing::Test {
protected:
    // The order of the two paths matters: a name present in both must resolve to the first.
    void SetUp() override {
        files->setSearchPaths({first.path(), second.path()});
        files->setWritablePath(writable.path());
    }
    // The shared object outlives the fixture's folders, so their paths are taken out before the
    // folders are destroyed.
    void TearDown() override {
        files->setSearchPaths({});
        files->setWritablePath("");
    }

    FileUtils* files = FileUtils::getInstance();
    TempFolder first, second, writable;
};

}  // namespace

TEST_F(FileUtilsTest, SearchPathsInOrderThenTheWritableFolder) {
    first.write("both.txt", "first");
    second.write("both.txt", "second");
    second.write("data/second.txt", "second only");
    writable.write("both.txt", "writable");
    writable.write("saved.txt", "writable only");

    struct Case {
        const char* name;
        // Empty stands for not found, and isFileExist must agree with that in every row.
        std::string expected;
    };
    const Case cases[] = {
        {"both.txt", first.path() + "both.txt"},
        {"data/second.txt", second.path() + "data/second.txt"},
        {"saved.txt", writable.path() + "saved.txt"},
        {"missing.txt", ""},
        {"data", ""},  // a folder is not a file
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files->fullPathForFilename(c.name), c.expected);
        EXPECT_EQ(files->isFileExist(c.name), !c.expected.empty());
    }

    // The flag puts the folder at the front although it is already in the list. The same name
    // resolved to the first folder a moment ago, so that earlier answer must not stick.
    files->addSearchPath(second.path(), true);
    EXPECT_EQ(files->getStringFromFile("both.txt"), "second");
}

TEST_F(FileUtilsTest, AbsoluteNamesStandAndClimbingOutIsRefused) {
    const std::string outside = writable.write("outside.txt", "x");
    first.write("inner/a.txt", "a");
    // An absolute name skips the search and comes back unchanged.
    EXPECT_EQ(files->fullPathForFilename(outside), outside);

    LogCapture capture;
    // This path would lead back to a file that exists inside the first folder. It is refused all
    // the same, so where the climb ends makes no difference.
    EXPECT_EQ(files->fullPathForFilename("inner/../inner/a.txt"), "");
    EXPECT_TRUE(capture.contains("leaves the search paths"));
}

TEST_F(FileUtilsTest, ReadsTextAndBytes) {
    const char raw[] = "\0\x01\xff\r\n日本";
    // The explicit length keeps the leading zero byte, at which a plain C string would end, and
    // drops only the terminator. Five bytes and two three-byte characters make 11. The \r\n would
    // show up any newline translation.
    const std::string bytes(raw, sizeof raw - 1);
    first.write("blob.bin", bytes);
    EXPECT_EQ(files->getStringFromFile("blob.bin"), bytes);
    EXPECT_EQ(files->getDataFromFile("blob.bin"), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    // A missing file gives no value, which a caller can tell apart from a file with no bytes.
    EXPECT_EQ(files->getDataFromFile("none.bin"), std::nullopt);
    first.write("empty.txt", "");
    EXPECT_EQ(files->getStringFromFile("empty.txt"), "");
}

TEST_F(FileUtilsTest, PropertyListsWrittenAreReadBack) {
    // A negative number and a name outside ASCII both have to survive the trip through XML.
    const ValueMap map{{"score", Value(-12)}, {"name", Value("品川")}};
    // 1.5 has an exact binary form, so it can be compared for equality after being written as
    // text.
    const ValueVector vector{Value(1.5f), Value(true)};
    ASSERT_TRUE(files->writeValueMapToFile(map, writable.path() + "map.plist"));
    ASSERT_TRUE(files->writeValueVectorToFile(vector, writable.path() + "vector.plist"));
    // Read by bare name, so the lookup has to go on past both asset folders to the writable one.
    EXPECT_EQ(files->getValueMapFromFile("map.plist"), map);
    EXPECT_EQ(files->getValueVectorFromFile("vector.plist"), vector);
    // Nothing but the two files is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(writable.path()), {}), 2);
}

TEST_F(FileUtilsTest, BadPropertyListFilesReadAsEmptyWithALogLine) {
    const std::string arrayRoot = plist::toXml(Value(ValueVector{Value(1)}));
    const std::string mapRoot = plist::toXml(Value(ValueMap{{"a", Value(1)}}));
    first.write("array.plist", arrayRoot);
    first.write("map.plist", mapRoot);
    // Losing the last 20 characters takes the root's closing tag away, like a write that stopped
    // partway.
    first.write("truncated.plist", mapRoot.substr(0, mapRoot.size() - 20));
    first.write("garbage.plist", "\x89PNG not a plist");

    struct Case {
        const char* file;
        bool asMap;
        const char* logged;
    };
    // The first two files are well-formed and fail only because each is read as the other kind;
    // the last two cannot be parsed at all.
    const Case cases[] = {
        {"array.plist", true, "wrong kind of root"},
        {"map.plist", false, "wrong kind of root"},
        {"truncated.plist", true, "not a readable property list"},
        {"garbage.plist", false, "not a readable property list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LogCapture capture;
        const size_t size = c.asMap ? files->getValueMapFromFile(c.file).size()
                                    : files->getValueVectorFromFile(c.file).size();
        EXPECT_EQ(size, 0u);
        EXPECT_TRUE(capture.contains(c.logged));
        // The line must name the file as well as the fault, or it would not tell which one is
        // broken.
        EXPECT_TRUE(capture.contains(c.file));
    }

    // A missing file is an ordinary case (first start), not worth a line.
    LogCapture capture;
    EXPECT_TRUE(files->getValueMapFromFile("missing.plist").empty());
    EXPECT_TRUE(capture.lines().empty());
}

// Writing does not create missing parent folders; it returns false and logs.
TEST_F(FileUtilsTest, WritingIntoAMissingFolderFailsWithALogLine) {
    LogCapture capture;
    EXPECT_FALSE(files->writeStringToFile("x", writable.path() + "no/such/folder/file.txt"));
    EXPECT_TRUE(capture.contains("cannot write"));
}

// Only the folder's owner clears the leftovers: another game's write may be under way.
TEST_F(FileUtilsTest, TheOwnerStartsWithoutLeftoversOfInterruptedWritesAndOnlyTheOwnerWrites) {
    struct Case {
        bool owned;
        std::vector<std::string> left;
    };
    // Names that look like leftovers but must stay. A leftover is a file name, then ".tmp-", then
    // exactly six characters: "notes.tmp-file" has four after the mark, and ".tmp-abcdef" has no
    // name before it. The list is written in sorted order, as the comparison below needs.
    const std::vector<std::string> notOurs{".tmp-abcdef", "data.plist", "notes.tmp-file"};
    std::vector<std::string> all = notOurs;
    all.insert(all.end(), {"data.plist.tmp-a1B2c3", "stage.plist.tmp-Zz9yX8"});
    std::sort(all.begin(), all.end());
    for (const Case& c : {Case{true, notOurs}, Case{false, all}}) {
        SCOPED_TRACE(c.owned ? "owner" : "beside the owner");
        // A new folder for each case, since the owner's start deletes files the other case expects
        // to find.
        const TempFolder data;
        data.write("data.plist", "saved");
        data.write("data.plist.tmp-a1B2c3", "half a save");
        data.write("stage.plist.tmp-Zz9yX8", "");
        data.write("notes.tmp-file", "not ours: the wrong length after the mark");
        data.write(".tmp-abcdef", "not ours: no name before the mark");
        // The clearing happens inside this call, so the files have to be in place before it.
        files->setWritablePath(data.path(), c.owned);
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
            left.push_back(entry.path().filename().string());
        }
        // Directory iteration has no defined order, so the names are sorted before they are
        // compared.
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, c.left);
        // Without ownership the write is refused and the old content stays, as the next line
        // confirms.
        EXPECT_EQ(files->writeStringToFile("new", data / "data.plist"), c.owned);
        EXPECT_EQ(files->getStringFromFile(data / "data.plist"), c.owned ? "new" : "saved");
        // Points the shared object back at the fixture's folder before this case's own folder goes
        // out of scope.
        files->setWritablePath(writable.path());
    }
}

TEST_F(FileUtilsTest, RenamingNeverReplacesAFile) {
    const std::string from = writable.write("a.txt", "a");
    const std::string taken = writable.write("b.txt", "b");
    // A plain POSIX rename would silently replace the target. Here a taken name makes the call
    // fail and leaves the file there as it was.
    EXPECT_FALSE(files->renameFile(from, taken));
    EXPECT_EQ(files->getStringFromFile(taken), "b");
    EXPECT_TRUE(files->renameFile(from, writable / "c.txt"));
    EXPECT_FALSE(files->isFileExist(from));
    EXPECT_EQ(files->getStringFromFile(writable / "c.txt"), "a");
    EXPECT_EQ(files->getFileSize(writable / "c.txt"), 1u);
    // A missing file has no size at all, as opposed to a size of 0.
    EXPECT_FALSE(files->getFileSize(writable / "none.txt"));
}

// A page writes its folder back to lasting storage on each call.
TEST_F(FileUtilsTest, TheWrittenHandlerHearsOfEachWholeFileAndNoFailedOne) {
    int written = 0;
    // The handler holds a reference to a local counter, so it must be removed before this test
    // returns.
    files->setWrittenHandler([&] { ++written; });
    EXPECT_TRUE(files->writeStringToFile("a", writable.path() + "a.txt"));
    // Property lists report through the same handler, once per file, like plain strings.
    EXPECT_TRUE(files->writeValueMapToFile({{"k", Value(1)}}, writable.path() + "b.plist"));
    EXPECT_FALSE(files->writeStringToFile("x", writable.path() + "no/such/folder/file.txt"));
    files->setWrittenHandler(nullptr);
    // Two writes succeeded and the third failed for want of its folder, so the count is 2.
    EXPECT_EQ(written, 2);
}
