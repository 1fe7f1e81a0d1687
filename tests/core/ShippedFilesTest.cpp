/*
 * Checks that a group of files counts as in until it is expected, and that a call given to whenIn
 * runs at once for a group that is in and otherwise waits for that group to arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ShippedFiles.h"

using engine::ShippedFiles;

namespace {

class ShippedFilesTest : public ::testing::Test {
protected:
    // The groups are static state, so one left expected would reach the next test.
    void TearDown() override { ShippedFiles::reset(); }
    std::vector<std::string> ran;
};

}  // namespace

TEST_F(ShippedFilesTest, EveryGroupIsInUnlessOnItsWay) {
    EXPECT_TRUE(ShippedFiles::isIn("title"));
    ShippedFiles::whenIn("title", [this] { ran.push_back("at once"); });
    EXPECT_EQ(ran, std::vector<std::string>{"at once"});
}

TEST_F(ShippedFilesTest, ACallWaitsForItsOwnGroupAndRunsOnce) {
    ShippedFiles::expect("title");
    ShippedFiles::expect("play");
    ShippedFiles::whenIn("play", [this] { ran.push_back("play"); });
    ShippedFiles::whenIn("title", [this] {
        ran.push_back("title");
        // A call made as a group lands may wait for another one.
        ShippedFiles::whenIn("play", [this] { ran.push_back("play after title"); });
    });
    EXPECT_FALSE(ShippedFiles::isIn("title"));
    ShippedFiles::arrive("title");
    EXPECT_TRUE(ShippedFiles::isIn("title"));
    EXPECT_EQ(ran, std::vector<std::string>{"title"});
    ShippedFiles::arrive("play");
    // The second arrival finds no call left waiting, so ran gets no further entry.
    ShippedFiles::arrive("play");
    EXPECT_EQ(ran, (std::vector<std::string>{"title", "play", "play after title"}));
}
