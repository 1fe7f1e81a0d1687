#pragma once

#include <optional>
#include <string>

#include "engine/core/FolderOwner.h"

namespace engine {

// The desktop's owner of a save folder: flock on a file in it, held while this lives. The
// kernel lets go when the process ends, however it ends, so a crash leaves no stale lock.
class FolderLock : public FolderOwner {
public:
    static constexpr const char* FILE_NAME = ".owner-lock";

    FolderLock() = default;
    ~FolderLock() override;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Claim claim(const std::string& folder) override;

private:
    int fd_ = -1;
    std::optional<Claim> answer_;
};

}  // namespace engine
