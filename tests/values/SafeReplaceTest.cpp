/*
 * Kills a process in the middle of replacing a file and checks that the old content is still
 * whole. For each stage the test stores the old content, then forks a child that overwrites it
 * through FileUtils and reports over a pipe once the write hook reaches that stage. The parent
 * kills the child there, compares the target with the old content, and writes again without a
 * hook, which must succeed despite whatever the killed child left behind.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/FileUtils.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

using Stage = FileUtils::WriteStage;

// Old and new differ in every byte and in length, so any mix of the two shows.
const std::string oldContent(3 * 1024 * 1024 + 17, 'o');
const std::string newContent(5 * 1024 * 1024 + 3, 'N');

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A child writes the new content and stops at `stage`; the parent kills it there.
void killWriterAt(const std::string& target, Stage stage) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        // Set after the fork, so the hook lives in the child's memory and the parent's later write
        // runs without it.
        FileUtils::getInstance()->setWriteHook([&](Stage reached) {
            if (reached != stage) return;
            const char byte = 1;
            // The byte goes out from inside the hook and the child then sleeps, so no further step
            // of the write runs before the kill.
            if (::write(ready[1], &byte, 1) == 1) ::pause();
            ::_exit(3);
        });
        FileUtils::getInstance()->writeStringToFile(newContent, target);
        ::_exit(2);  // the hook never stopped us: the test is broken
    }
    ::close(ready[1]);
    char byte = 0;
    // Blocks until the child reports or exits. The parent has closed its own write end, so a child
    // that exits early gives end of file and `stopped` becomes false instead of the read hanging.
    const bool stopped = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Asserted after waitpid, so the child is reaped even when this fails.
    ASSERT_TRUE(stopped) << "the writer never reached the stage";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

class SafeReplaceTest : public ::testing::TestWithParam<Stage> {};

}  // namespace

TEST_P(SafeReplaceTest, AKilledWriterLeavesTheOldContentWhole) {
    TempFolder folder;
    const std::string target = folder.write("save.plist", oldContent);
    killWriterAt(target, GetParam());
    const std::string now = readFile(target);
    EXPECT_EQ(now.size(), oldContent.size());
    // A plain truth test keeps megabytes of text out of the failure message.
    EXPECT_TRUE(now == oldContent) << "the target holds a mix";

    // The next write goes through in full.
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(newContent, target));
    EXPECT_TRUE(readFile(target) == newContent);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, SafeReplaceTest,
                         ::testing::Values(Stage::PartWritten, Stage::BeforeSync, Stage::BeforeRename),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Stage::PartWritten:
                                     return "PartWritten";
                                 case Stage::BeforeSync:
                                     return "BeforeSync";
                                 default:
                                     return "BeforeRename";
                             }
                         });
