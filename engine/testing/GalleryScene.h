#pragma once

#include <string>

#include "engine/core/Layer.h"

namespace engine {

class Label;
class Scene;

// One screen that shows every kind of node the engine draws: colour layers, sprites
// (plain, flipped, tinted, additive, grey, turning about the vertical axis), TTF and
// digit-map labels, a nine-slice window, a progress bar, line segments, a particle burst,
// a scroll view of buttons and a menu of image buttons and a toggle. Its pictures are
// drawn in code (GalleryPictures) into the writable folder, so it needs no shipped file.
class GalleryScene : public Layer {
public:
    static constexpr Color4B BACKGROUND{28, 36, 64, 255};
    static constexpr Color4B SCROLL_CONTENT{48, 62, 110, 255};
    static constexpr Color4B TITLE_OUTLINE{200, 40, 60, 255};
    static constexpr float BAR_PERCENT = 70;
    // Sure to be there: the setup script installs it.
    static constexpr const char* FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

    static Scene* createScene();
    static GalleryScene* create() { return createRef<GalleryScene>(); }
    bool init() override;
    const char* getClassName() const override { return "GalleryScene"; }

private:
    void addTitle();
    void addSprites();
    void addWindow();
    void addBar();
    void addSegments();
    void addBurst();
    void addScrollView();
    void addMenu();
    void addStatus();
    // A TTF label centred at `at` in `parent`.
    Label* addLabel(Node* parent, const std::string& text, float size, Vec2 at);
    std::string picture(const std::string& name) const { return folder_ + name; }
    void showStatus(const std::string& text);

    std::string folder_;  // where the pictures are written
    Rect visible_;        // the part of the design area on screen
    Label* status_ = nullptr;
};

}  // namespace engine
