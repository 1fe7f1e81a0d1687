#pragma once

#include <memory>
#include <string>

#include "engine/backend/StepClock.h"
#include "engine/backend/web/PageFolderOwner.h"
#include "engine/backend/web/WebBackend.h"

namespace engine {

class Application;

// Runs an application on a web page. The writable folder lives in the browser's
// IndexedDB and is written back after every saved file; the browser calls one frame per
// display frame, which runs the fixed steps real time owes (a frame that owes none draws
// nothing); every gesture wakes the page's sound while it sleeps; the page hidden, or a
// phone turned sideways, is the trip to the background, and shown upright the way back.
// The page's scripts can read the running scene's name (Module.tsumekomiScene) and hear
// of each new one with its band colour (Module.sceneShown).
class WebRunner {
public:
    // At most this many steps in one browser frame; a slower device plays slower.
    static constexpr int MAX_STEPS_PER_FRAME = 4;

    // `assetDir` holds the files shipped with the page, `dataDir` becomes the saved folder.
    WebRunner(std::string assetDir, std::string dataDir);
    WebRunner(const WebRunner&) = delete;
    WebRunner& operator=(const WebRunner&) = delete;

    // Hands the page's main loop to this runner and does not return. The app launches
    // once the saved folder has been read back and the page knows whether it owns it (a
    // tab beside the owner writes nothing).
    [[noreturn]] void run(Application& app);
    // The page hidden or shown again.
    void setHidden(bool hidden);

private:
    static void frame(void* runner);
    void launch(bool ownsSaves);
    void runFrame();
    void reportScene();
    void followAway();

    std::string assetDir_;
    std::string dataDir_;
    Application* app_ = nullptr;
    std::unique_ptr<WebBackend> backend_;
    StepClock clock_;
    PageFolderOwner folderOwner_;
    std::string sceneLabel_;
    bool launched_ = false;
    bool hidden_ = false;
    bool turned_ = false;
    bool away_ = false;
};

}  // namespace engine
