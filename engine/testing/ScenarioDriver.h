#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Touch.h"
#include "engine/media/Image.h"

namespace engine {

class Application;
class Backend;
class Node;
class RecordingAudioDevice;
class Scene;

// Runs real scenes headless for a test, on the virtual clock, the way a player would
// use them: touches at design points, taps on nodes, the back key, background and
// foreground; and lets the test read what is on screen: the tree, the log, pictures.
// Everything it sets up or the test fills (Director, search paths, writable folder,
// random seed, texture and frame caches, audio, settings) is torn down by its
// destructor, so tests stay independent.
class ScenarioDriver {
public:
    struct Options {
        Size frameSize{540, 960};
        std::vector<std::string> assetDirs = {};  // searched in this order, before the writable folder
        std::optional<uint32_t> seed = {};
        // A real window on the display (DISPLAY) in real time instead of the virtual clock;
        // for measuring the window's cost, never for behaviour tests.
        bool window = false;
    };

    ScenarioDriver();
    explicit ScenarioDriver(Options options);
    ~ScenarioDriver();
    ScenarioDriver(const ScenarioDriver&) = delete;
    ScenarioDriver& operator=(const ScenarioDriver&) = delete;

    // The application's launch (it runs its first scene); false when it refuses.
    bool startApplication(Application& app);
    void startScene(Scene* scene);

    // The virtual clock: whole frames of the Director's interval.
    void advanceFrames(int frames);
    // As many frames as make `seconds`, rounded to the nearest.
    void advanceSeconds(float seconds);

    // A mouse unless a finger is asked for.
    void touchDown(Vec2 at, Touch::Kind kind = Touch::Kind::Mouse);
    void touchMove(Vec2 at);
    void touchUp(Vec2 at);
    // Down, one frame, up, at the same point.
    void tap(Vec2 at);
    // Taps the centre of the node at `path` (see NodePath); false when there is none.
    bool tapNode(const std::string& path);
    void pressBack();
    void enterBackground();
    void enterForeground();
    // Plays a script (see Script) to its end; false on a bad line or a failed shot/dump.
    bool playScript(const std::string& text);

    Scene* getRunningScene() const;
    Node* findNode(const std::string& path) const;
    // The node's centre in world design points.
    static Vec2 centreOf(const Node& node);

    // Every log line since the driver started.
    LogCapture& log() { return log_; }
    // What the game played (headless audio only records).
    RecordingAudioDevice* audio() const;

    Image screenshot();
    bool saveScreenshot(const std::string& path);

    // Null when the window was asked for and none could be opened.
    Backend* getBackend() const { return backend_.get(); }

    // The fresh writable folder (ends with '/'); shots and dumps of scripts go there too.
    const std::string& getWritablePath() const { return writablePath_; }

private:
    LogCapture log_;
    std::vector<std::string> savedSearchPaths_;
    std::string savedWritablePath_;
    std::string writablePath_;
    std::unique_ptr<Backend> backend_;
};

}  // namespace engine
