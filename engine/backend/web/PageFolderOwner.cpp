/*
 * Finds out whether this tab owns the save folder by asking the page once, then polling for the
 * answer. The answer lands later in a field on Module, set by the lock's callback or by channel
 * messages and a timer, so a caller repeats claim until it stops returning Waiting.
 */
#include "engine/backend/web/PageFolderOwner.h"

#include <emscripten.h>

namespace engine {

namespace {

// Module.tsumekomiOwner: unset while asking, then "owned" or "held".
// clang-format off
EM_JS(void, askForFolder, (const char* folder, int answerMs), {
    const name = "tsumekomi-saves:" + UTF8ToString(folder);
    if (navigator.locks) {
        // With ifAvailable a taken lock gives the callback null at once; without it the request
        // would queue until the other tab closed.
        navigator.locks.request(name, {ifAvailable: true}, function(lock) {
            Module.tsumekomiOwner = lock ? "owned" : "held";
            // Held until the tab closes.
            return lock ? new Promise(function() {}) : undefined;
        });
        return;
    }
    const channel = new BroadcastChannel(name);
    channel.onmessage = function(event) {
        // The first answer stands: a "mine" after 200 ms sets "held", and the timer at 500 ms then
        // leaves it.
        if (event.data === "mine") Module.tsumekomiOwner = Module.tsumekomiOwner || "held";
        if (event.data === "whose" && Module.tsumekomiOwner === "owned") channel.postMessage("mine");
    };
    channel.postMessage("whose");
    setTimeout(function() { Module.tsumekomiOwner = Module.tsumekomiOwner || "owned"; }, answerMs);
});
// clang-format on

// clang-format off
EM_JS(int, folderAnswer, (), {
    if (Module.tsumekomiOwner === "owned") return 1;
    return Module.tsumekomiOwner === "held" ? 2 : 0;
});
// clang-format on

}  // namespace

// Only the first call's folder is asked for; later calls just read the answer.
FolderOwner::Claim PageFolderOwner::claim(const std::string& folder) {
    if (!asked_) {
        asked_ = true;
        askForFolder(folder.c_str(), ANSWER_MS);
    }
    switch (folderAnswer()) {
        case 1:
            return Claim::Owned;
        case 2:
            return Claim::HeldElsewhere;
        default:
            return Claim::Waiting;
    }
}

}  // namespace engine
