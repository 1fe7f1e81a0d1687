#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/FolderLock.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using Claim = FolderOwner::Claim;

TEST(FolderLockTest, OneOwnerAtATimeUntilItLetsGo) {
    const TempFolder folder;
    auto first = std::make_unique<FolderLock>();
    FolderLock second;
    EXPECT_EQ(first->claim(folder.path()), Claim::Owned);
    EXPECT_EQ(second.claim(folder.path()), Claim::HeldElsewhere);
    first.reset();
    // An answer, once given, holds for the run; a new claim sees the folder free.
    EXPECT_EQ(second.claim(folder.path()), Claim::HeldElsewhere);
    EXPECT_EQ(FolderLock().claim(folder.path()), Claim::Owned);
}

// A folder without room for the lock file cannot be written by anyone: the saves' own
// failure tells the player, not a claim of another game.
TEST(FolderLockTest, AFolderWithoutTheLockFileCountsAsOwned) {
    const TempFolder folder;
    EXPECT_EQ(FolderLock().claim(folder.path() + "missing/"), Claim::Owned);
}
