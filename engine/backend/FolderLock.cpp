#include "engine/backend/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

FolderOwner::Claim FolderLock::claim(const std::string& folder) {
    if (answer_) return *answer_;
    const std::string path = folder + (folder.empty() || folder.back() == '/' ? "" : "/") + FILE_NAME;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder we may only read can still be locked through a file that exists.
    if (fd_ < 0) fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        // Nothing can be written there either: the failed saves say so, not this.
        log("FolderLock: cannot open %s: %s", path.c_str(), std::strerror(errno));
        return *(answer_ = Claim::Owned);
    }
    int locked;
    do {
        locked = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return *(answer_ = Claim::Owned);
    const bool elsewhere = errno == EWOULDBLOCK;
    if (!elsewhere) log("FolderLock: cannot lock %s: %s", path.c_str(), std::strerror(errno));
    ::close(fd_);
    fd_ = -1;
    return *(answer_ = elsewhere ? Claim::HeldElsewhere : Claim::Owned);
}

}  // namespace engine
