/*
 * Builds a scene that shows the engine's nodes side by side and reports button presses in a status
 * label. init settles the visible area and the picture folder, writes the pictures, and only then
 * runs the add methods, since these load the files just written. The parts are placed from the
 * edges of the visible area, so they follow its size. Button callbacks end in showStatus, which
 * changes the label made by addStatus.
 */
#include "engine/testing/GalleryScene.h"

#include <filesystem>

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/RotateYBy.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/MenuItemToggle.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/GalleryPictures.h"

namespace engine {

namespace {
constexpr Color4B TEXT_DARK{90, 50, 30, 255};
constexpr int SCROLL_BUTTONS = 8;
constexpr float BURST_INTERVAL = 1.5f;

// The house look of a button: the pressed copy a little smaller and grey.
void pressLook(Node* selected) {
    selected->setScale(0.95f);
    selected->setColor(Color3B::GRAY);
}
}  // namespace

Scene* GalleryScene::createScene() { return Scene::createWith(create()); }

bool GalleryScene::init() {
    if (!Layer::init()) return false;
    setName("GalleryScene");
    visible_ = Director::getInstance()->getVisibleRect();
    folder_ = FileUtils::getInstance()->getWritablePath() + "gallery/";
    std::error_code error;
    // The error is not looked at: a folder that already exists is fine, and one that cannot be
    // made shows up as a failed write just below. Such a failure is only logged, and the scene is
    // still built.
    std::filesystem::create_directories(folder_, error);
    if (!GalleryPictures::writeAll(folder_))
        log("GalleryScene: cannot write pictures into %s", folder_.c_str());

    // Order -1 keeps the backdrop behind the parts added after it.
    addChild(LayerColor::create(BACKGROUND), -1);
    addTitle();
    addSprites();
    addWindow();
    addBar();
    addSegments();
    addBurst();
    addScrollView();
    addMenu();
    addStatus();
    return true;
}

// The position is in the parent's own points: {75, 28} is the middle of a 150 by 56 button. The
// label is returned so that callers can style or name it.
Label* GalleryScene::addLabel(Node* parent, const std::string& text, float size, Vec2 at) {
    Label* label = Label::createWithTTF(text, FONT, size);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

void GalleryScene::addTitle() {
    const float cx = visible_.getMidX(), top = visible_.getMaxY();
    Label* title = addLabel(this, "ツメコミトレイン", 60, {cx, top - 80});
    title->enableOutline(TITLE_OUTLINE, 4);
    title->setName("Title");
    Label* subtitle = addLabel(this, "エンジン ギャラリー", 26, {cx, top - 140});
    subtitle->setTextColor({255, 220, 120, 255});
}

// Six arrows in a row: the same picture shown each way the engine can.
void GalleryScene::addSprites() {
    const float y = visible_.getMaxY() - 235;
    const char* captions[] = {"ふつう", "反転", "色", "加算", "グレー", "回転"};
    for (int i = 0; i < 6; ++i) {
        // The middle of one of six equal columns: in an area 720 wide, i = 0 gives 60 from the
        // left and i = 5 gives 660.
        const Vec2 at{visible_.getMinX() + visible_.size.width * (i + 0.5f) / 6, y};
        Sprite* sprite = Sprite::create(picture("arrow.png"));
        sprite->setPosition(at);
        addLabel(this, captions[i], 18, at - Vec2(0, 52));
        if (i == 3) {
            // Additive light shows against a patch of colour.
            LayerColor* patch = LayerColor::create({60, 60, 170, 255}, 80, 80);
            // Moved by half of its 80 points each way, which centres it on the sprite. It is added
            // before the sprite and so lies beneath it.
            patch->setPosition(at - Vec2(40, 40));
            addChild(patch);
            sprite->setBlendMode(BlendMode::Additive);
        }
        if (i == 1) sprite->setFlippedX(true);
        if (i == 2) sprite->setColor({120, 230, 255});
        if (i == 4) sprite->setGray(true);
        if (i == 5) {
            // Part way round already, so even the first picture shows the squeeze.
            sprite->setRotationY(60);
            // A whole turn ends at the angle it began with, so the repeat shows no jump.
            sprite->runAction(RepeatForever::create(RotateYBy::create(2, 360)));
        }
        addChild(sprite);
    }
}

void GalleryScene::addWindow() {
    // The middle 16 of the picture's 48 pixels stretches. The outer 16 on each side hold the
    // corners of radius 14, which therefore keep their shape at 300 by 190.
    Scale9Sprite* window = Scale9Sprite::create(picture("window.png"), Rect(), Rect(16, 16, 16, 16));
    window->setPreferredSize({300, 190});
    window->setPosition(visible_.getMinX() + 170, visible_.getMaxY() - 415);
    window->setName("Window");
    addChild(window);
    addLabel(window, "ウィンドウ", 28, {150, 145})->setTextColor(TEXT_DARK);
    // The cell size comes from the class that draws the digits, so both change together; '0' is
    // the character in the first cell.
    LabelAtlas* digits = LabelAtlas::create("0123456789", picture("digits.png"), GalleryPictures::DIGIT_WIDTH,
                                            GalleryPictures::DIGIT_HEIGHT, '0');
    digits->setPosition(150, 80);
    digits->setColor({200, 70, 40});
    window->addChild(digits);
}

// A grey track under the bar, which reveals itself from the left.
void GalleryScene::addBar() {
    const Vec2 at{visible_.getMaxX() - 150, visible_.getMaxY() - 380};
    Sprite* track = Sprite::create(picture("bar.png"));
    track->setGray(true);
    track->setOpacity(140);
    track->setPosition(at);
    addChild(track);
    ProgressTimer* bar = ProgressTimer::create(Sprite::create(picture("bar.png")));
    bar->setType(ProgressTimer::Type::BAR);
    // Midpoint x = 0 fixes the left end, and the change rate lets only the width follow the
    // percentage.
    bar->setMidpoint({0, 1});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(BAR_PERCENT);
    bar->setPosition(at);
    bar->setName("Bar");
    addChild(bar);
    // Fixed text: a change of BAR_PERCENT has to be repeated here.
    addLabel(this, "70%", 22, at + Vec2(0, 40));
}

void GalleryScene::addSegments() {
    DrawNode* lines = DrawNode::create();
    const float y = visible_.getMaxY() - 590;
    const Color4B colours[] = {
        {255, 90, 90, 255}, {255, 210, 80, 255}, {110, 220, 120, 255}, {100, 170, 255, 255}};
    Vec2 from{visible_.getMinX() + 30, y};
    for (int i = 0; i < 8; ++i) {
        // Each segment starts where the last one ended, and its end swings between 45 above and 45
        // below y, so the eight form a zigzag 256 wide. Widths cycle through 3, 5 and 7, colours
        // through the four above.
        const Vec2 to{from.x + 32, y + (i % 2 == 0 ? 45.0f : -45.0f)};
        lines->drawSegment(from, to, 3 + i % 3 * 2, colours[i % 4]);
        from = to;
    }
    lines->setName("Segments");
    addChild(lines);
}

// A burst now and again; each removes itself when it is over.
void GalleryScene::addBurst() {
    const Vec2 at{visible_.getMaxX() - 150, visible_.getMaxY() - 590};
    // The place is captured by value because the scheduled copy of this function runs long after
    // addBurst has returned.
    auto fire = [this, at](float inFlight) {
        ParticleSystem* burst = ParticleSystem::create(picture("burst.plist"));
        burst->setPosition(at);
        burst->setAutoRemoveOnFinish(true);
        // Plays the burst ahead in steps of 0.1 before it is added: 0.4 takes four steps, 0 takes
        // none.
        for (float t = 0; t < inFlight; t += 0.1f) burst->update(0.1f);
        addChild(burst, 1);
    };
    // The first burst starts in flight, so the opening picture shows it spread out.
    fire(0.4f);
    schedule([fire](float) { fire(0); }, BURST_INTERVAL, "burst");
}

void GalleryScene::addScrollView() {
    constexpr Size view{250, 300};
    constexpr float step = 70;
    // 8 * 70 + 20 makes 580, well above the view's 300, so there is something to scroll.
    Node* content = LayerColor::create(SCROLL_CONTENT, view.width, SCROLL_BUTTONS * step + 20);
    Menu* menu = Menu::create();
    for (int i = 0; i < SCROLL_BUTTONS; ++i) {
        // Makes a new sprite at each call, since the normal and the pressed look need a node each.
        // With no texture, the rectangle only gives the size of a solid quad.
        auto blank = [] {
            Sprite* sprite = Sprite::create();
            sprite->setTextureRect({0, 0, 210, 56});
            sprite->setColor({230, 150, 60});
            return sprite;
        };
        Sprite* pressed = blank();
        // Called after blank has set the orange tint, which the grey then replaces.
        pressLook(pressed);
        const std::string name = "ボタン " + std::to_string(i + 1);
        // The name is captured by value, as the loop's own string is gone by the time the button
        // is pressed.
        auto* item =
            MenuItemSprite::create(blank(), pressed, [this, name](Ref*) { showStatus("押した: " + name); });
        // Counted down from the top, so button 1 comes first: with a height of 580 the centres run
        // from 535 to 45, the same margin at both ends.
        item->setPosition(view.width / 2, content->getContentSize().height - 45 - i * step);
        addLabel(item, name, 22, {105, 28});
        menu->addChild(item);
    }
    content->addChild(menu);
    ScrollView* scroll = ScrollView::create(view, content);
    scroll->setPosition(visible_.getMinX() + 20, visible_.getMinY() + 60);
    scroll->setName("ScrollView");
    addChild(scroll);
}

void GalleryScene::addMenu() {
    const float x = visible_.getMaxX() - 150;
    auto* start = MenuItemImage::create(picture("button.png"), picture("button.png"),
                                        [this](Ref*) { showStatus("スタート!"); });
    // Both states use the same picture, so this alone makes the press visible.
    pressLook(start->getSelectedImage());
    start->setPosition(x, visible_.getMinY() + 320);
    start->setName("Start");
    addLabel(start, "スタート", 24, {75, 28});

    // The third picture is the disabled look. The item gets no callback, as it is switched off
    // right away.
    auto* off =
        MenuItemImage::create(picture("button.png"), picture("button.png"), picture("button_off.png"));
    off->setEnabled(false);
    off->setPosition(x, visible_.getMinY() + 240);
    addLabel(off, "むこう", 24, {75, 28});

    auto* sound = MenuItemToggle::createWithCallback(
        [this](Ref* sender) {
            // The index follows the order in which the items are passed below: 0 is off, 1 is on.
            // Swapping them would turn the message round, and also the starting state set after
            // this.
            const bool on = static_cast<MenuItemToggle*>(sender)->getSelectedIndex() == 1;
            showStatus(on ? "サウンド: オン" : "サウンド: オフ");
        },
        MenuItemImage::create(picture("toggle_off.png"), picture("toggle_off.png")),
        MenuItemImage::create(picture("toggle_on.png"), picture("toggle_on.png")));
    sound->setSelectedIndex(1);
    sound->setPosition(x, visible_.getMinY() + 160);
    sound->setName("Sound");

    Menu* menu = Menu::create(start, off, sound);
    menu->setName("Menu");
    addChild(menu);
}

void GalleryScene::addStatus() {
    status_ = addLabel(this, "タップしてね", 22, {visible_.getMaxX() - 150, visible_.getMinY() + 90});
    status_->setName("Status");
}

// Needs status_, which is set in the last step of init, so it must not be called before that.
void GalleryScene::showStatus(const std::string& text) { status_->setString(text); }

}  // namespace engine
