/*
 * Checks that flushed integer settings can be read back from UserDefault.plist, and that a broken
 * file or an entry of another type gives the caller's default. Each test works in its own
 * temporary folder. Calling reset() between steps makes the next read come from the file instead
 * of from memory.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/UserDefault.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance()->setWritablePath(writable.path());
        // The tests put their file in place after this reset and before the first settings() call,
        // and expect it to be read then.
        UserDefault::reset();
    }
    void TearDown() override {
        UserDefault::reset();
        FileUtils::getInstance()->setWritablePath("");
    }
    // Asks for the instance on every call, so no pointer is held across a reset().
    UserDefault* settings() { return UserDefault::getInstance(); }

    TempFolder writable;
};

}  // namespace

TEST_F(UserDefaultTest, FlushedValuesOutliveAReset) {
    EXPECT_EQ(settings()->getIntegerForKey("bgmKey", 1), 1);
    settings()->setIntegerForKey("bgmKey", 0);
    settings()->setIntegerForKey("low", INT_MIN);
    settings()->setIntegerForKey("high", INT_MAX);
    settings()->flush();
    settings()->setIntegerForKey("seKey", 7);  // never flushed

    UserDefault::reset();
    // The stored 0 differs from the default 1, so a lost value cannot pass for a saved one.
    EXPECT_EQ(settings()->getIntegerForKey("bgmKey", 1), 0);
    EXPECT_EQ(settings()->getIntegerForKey("low"), INT_MIN);
    EXPECT_EQ(settings()->getIntegerForKey("high"), INT_MAX);
    EXPECT_EQ(settings()->getIntegerForKey("seKey", 1), 1);
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist("UserDefault.plist"));
}

TEST_F(UserDefaultTest, ABrokenFileGivesDefaultsAndIsReplacedOnFlush) {
    // The text breaks off after a key, with no value and no closing tags.
    writable.write("UserDefault.plist", "<?xml version=\"1.0\"?><plist><dict><key>bgmKey</key>");
    LogCapture capture;
    EXPECT_EQ(settings()->getIntegerForKey("bgmKey", 1), 1);
    EXPECT_TRUE(capture.contains("UserDefault.plist"));

    settings()->setIntegerForKey("bgmKey", 0);
    settings()->flush();
    UserDefault::reset();
    EXPECT_EQ(settings()->getIntegerForKey("bgmKey", 1), 0);
}

TEST_F(UserDefaultTest, NonIntegerEntriesAreSkippedWithALogLine) {
    writable.write("UserDefault.plist",
                   "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>name</key><string>x</string>"
                   "<key>seKey</key><integer>0</integer></dict></plist>");
    LogCapture capture;
    // The good entry comes after the bad one, so this also shows that reading goes on past "name".
    EXPECT_EQ(settings()->getIntegerForKey("seKey", 1), 0);
    EXPECT_EQ(settings()->getIntegerForKey("name", 5), 5);
    EXPECT_TRUE(capture.contains("name"));
}
