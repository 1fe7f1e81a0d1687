#pragma once

#include <memory>
#include <string>

#include "engine/backend/OffscreenView.h"
#include "engine/script/ScriptHost.h"

namespace engine {

class Scene;

// What both backends share: the frame step, what a person and the phone do to the app
// (touches, back key, background and foreground), screenshots and tree dumps.
class Backend : public ScriptHost {
public:
    // Sets the Director's frame (pixels); the no-border view follows from it.
    explicit Backend(Size frameSize);
    ~Backend() override;

    // Handles the platform's events; false once the player has closed the window.
    virtual bool handleEvents() { return true; }
    // One frame of the Director's interval.
    void step();

    // Where shot NAME and dump NAME are written ("" is the current folder).
    void setOutputDir(const std::string& dir) { outputDir_ = dir; }
    // When set, a PNG of every new scene goes there after the scene's first frame.
    void setSceneShotDir(const std::string& dir) { sceneShotDir_ = dir; }

    // The scene's own name (for files and the page): its top layer's name, else that layer's class.
    static std::string sceneLabel(const Scene& scene);

    Image capture() { return offscreen().capture(); }
    bool saveScreenshot(const std::string& path) { return offscreen().save(path); }
    bool isInBackground() const { return background_; }

    void touchDown(Vec2 at, Touch::Kind kind) override;
    void touchMove(Vec2 at) override;
    void touchUp(Vec2 at) override;
    // The held touch's newest place between steps, for drawing (see touchFollowed).
    void touchFollow(Vec2 at);
    void scrollWheel(Vec2 at, float notches);
    void pressBack() override;
    void enterBackground() override;
    void enterForeground() override;
    bool saveShot(const std::string& name) override;
    bool saveDump(const std::string& name) override;

protected:
    virtual void runFrame(float dt) = 0;

private:
    OffscreenView& offscreen();
    void noteNewScene();
    void shootNewScene();
    std::string outputPath(const std::string& file) const;

    std::unique_ptr<OffscreenView> offscreen_;  // made for the first screenshot
    std::string outputDir_;
    std::string sceneShotDir_;
    // Only compared: a new scene always exists before the old one is released, so the
    // address cannot come back for the very next scene.
    const Scene* lastShotScene_ = nullptr;
    const Scene* lastLoggedScene_ = nullptr;
    int sceneShots_ = 0;
    bool background_ = false;
    bool firstFrameShown_ = false;
};

}  // namespace engine
