#pragma once

#include "engine/core/FolderOwner.h"

namespace engine {

// The page's owner of the save folder: the first tab of the site holds a Web Lock on it
// until it closes. Where the browser has no Web Locks, a new tab asks on a
// BroadcastChannel and a live owner answers within half a second; no answer makes the
// asker the owner, which answers the tabs after it.
class PageFolderOwner : public FolderOwner {
public:
    static constexpr int ANSWER_MS = 500;

    Claim claim(const std::string& folder) override;

private:
    bool asked_ = false;
};

}  // namespace engine
