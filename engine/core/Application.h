#pragma once

namespace engine {

// What the game derives from: the backends call these as the platform would.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application alive now, or nullptr.
    static Application* getInstance();

    // The view exists; set up and run the first scene. False ends the run.
    virtual bool applicationDidFinishLaunching() = 0;
    // The first frame has been stepped and, in a window, put on screen: what the first
    // scene did not need can load now, before the second frame.
    virtual void applicationDidShowFirstFrame() {}
    // The phone hid the app / showed it again. Stopping the frame loop is the app's call.
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // The run is ending (the window closed, Ctrl-C, SIGTERM, the game's own quit): the
    // last moment to keep what the player did.
    virtual void applicationWillQuit() {}
    // The back key (Esc on the desktop).
    virtual void onBackKey() {}
};

}  // namespace engine
