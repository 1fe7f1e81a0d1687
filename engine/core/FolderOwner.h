#pragma once

#include <string>

namespace engine {

// One game at a time writes a save folder: two would mix one's coins with the other's
// stations. A platform answers whether this run is the one; the desktop holds an advisory
// lock on a file in the folder, a page asks its other tabs and may need a few frames for
// the answer, so a runner asks again each frame until it is known.
class FolderOwner {
public:
    enum class Claim { Waiting, Owned, HeldElsewhere };

    virtual ~FolderOwner() = default;
    // The answer so far for `folder`; the first call asks. Once Owned or HeldElsewhere the
    // answer stays, and an owner keeps the folder until it is destroyed.
    virtual Claim claim(const std::string& folder) = 0;
};

}  // namespace engine
