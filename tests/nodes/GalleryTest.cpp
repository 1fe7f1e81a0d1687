/*
 * Runs the gallery scene headless and checks it two ways: by the colours in a screenshot and by
 * its answers to touches. A small wrapper starts the scene, finds nodes by path and turns
 * fractions of a node's size into design points, which are then mapped to screenshot pixels. The
 * colour test runs at two frame sizes of different proportions, so that mapping is tested along
 * with the layout. The touch test reads results back from the status label and the scroll offset.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ScrollView.h"
#include "engine/testing/GalleryPictures.h"
#include "engine/testing/GalleryScene.h"
#include "engine/testing/ScenarioDriver.h"

using namespace engine;

namespace {

// The gallery running headless at a frame size.
class Gallery {
public:
    explicit Gallery(Size frame) : driver_({.frameSize = frame}) {
        driver_.startScene(GalleryScene::createScene());
        driver_.advanceFrames(2);
    }
    ScenarioDriver& driver() { return driver_; }
    // Throws when the gallery lost the node, so the test stops there.
    Node& node(const std::string& name) {
        // Names are paths below the scene, so "Menu/Start" looks up "GalleryScene/Menu/Start".
        Node* found = driver_.findNode("GalleryScene/" + name);
        if (!found) throw std::runtime_error("no node " + name);
        return *found;
    }
    // A point of a node's own rectangle, in fractions of its size, on the screen.
    static Vec2 pointOf(const Node& node, float fx, float fy) {
        // Fractions outside 0..1 are allowed and give points beside the node.
        const Size& size = node.getContentSize();
        return node.convertToWorldSpace({size.width * fx, size.height * fy});
    }
    // The colour drawn at a design point.
    Color4B colourAt(const Image& shot, Vec2 design) const {
        const Director* director = Director::getInstance();
        // Design points become pixels by dropping the visible origin and then scaling. Image rows
        // count from the top while design y counts up, hence the flip: in a shot 960 high, a local
        // y of 100 reads row 859.
        const Vec2 local = (design - director->getVisibleOrigin()) * director->getContentScale();
        return shot.at(static_cast<int>(local.x), static_cast<int>(shot.height - 1 - local.y));
    }

private:
    ScenarioDriver driver_;
};

bool near(Color4B a, Color4B b) {
    // Each channel may differ by up to 8, and alpha is not compared.
    return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
}

std::string text(Color4B c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

}  // namespace

class GalleryShot : public testing::TestWithParam<Size> {};

TEST_P(GalleryShot, HasTheExpectedColoursWhereEachPartIs) {
    Gallery gallery(GetParam());
    const Image shot = gallery.driver().screenshot();
    Node& window = gallery.node("Window");
    Node& bar = gallery.node("Bar");
    Node& scroll = gallery.node("ScrollView");
    struct Sample {
        const char* what;
        Vec2 at;
        Color4B colour;
    };
    // A negative fraction samples outside the part: -0.05 across is a twentieth of the window's
    // width to its left, and -0.05 up is just under the scroll view, where content would show if
    // it were not clipped.
    const Sample samples[] = {
        {"background left of the window", Gallery::pointOf(window, -0.05f, 0.5f), GalleryScene::BACKGROUND},
        {"window fill", Gallery::pointOf(window, 0.1f, 0.15f), GalleryPictures::WINDOW_FILL},
        {"window border", Gallery::pointOf(window, 0.007f, 0.5f), GalleryPictures::WINDOW_BORDER},
        {"bar, filled part", Gallery::pointOf(bar, 0.2f, 0.5f), GalleryPictures::BAR_FILL},
        {"start button", Gallery::pointOf(gallery.node("Menu/Start"), 0.1f, 0.5f),
         GalleryPictures::BUTTON_FILL},
        {"scroll content", Gallery::pointOf(scroll, 0.03f, 0.5f), GalleryScene::SCROLL_CONTENT},
        {"below the scroll view, clipped", Gallery::pointOf(scroll, 0.03f, -0.05f), GalleryScene::BACKGROUND},
    };
    for (const Sample& s : samples) {
        const Color4B seen = gallery.colourAt(shot, s.at);
        EXPECT_TRUE(near(seen, s.colour)) << s.what << ": " << text(seen) << " instead of " << text(s.colour);
    }
    // Beyond 70 % the bar shows only its grey track.
    const Color4B track = gallery.colourAt(shot, Gallery::pointOf(bar, 0.9f, 0.5f));
    // Grey is judged by red and green being close, not by an exact colour.
    EXPECT_LT(std::abs(track.g - track.r), 12) << text(track);

    // The title's outline is drawn around its glyphs.
    Node& title = gallery.node("Title");
    // The grid takes about 48 rows of 98 points, some 4,700 samples, so 200 hits are a little over
    // 4 % of them. Counting hits avoids relying on the exact shape of a glyph.
    int outlined = 0;
    for (float fy = 0.05f; fy < 1; fy += 0.02f) {
        for (float fx = 0.02f; fx < 1; fx += 0.01f) {
            outlined +=
                near(gallery.colourAt(shot, Gallery::pointOf(title, fx, fy)), GalleryScene::TITLE_OUTLINE);
        }
    }
    EXPECT_GT(outlined, 200);
}

INSTANTIATE_TEST_SUITE_P(Frames, GalleryShot, testing::Values(Size(540, 960), Size(768, 1024)),
                         [](const testing::TestParamInfo<Size>& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // so the sizes go through int to keep a decimal point out, as in
                             // 540x960.
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

TEST(GalleryMenus, ButtonsToggleAndScrollViewAnswerTouches) {
    Gallery gallery({540, 960});
    ScenarioDriver& driver = gallery.driver();
    // Looks the label up again at each call, so it reads the text as it is after the latest touch.
    auto status = [&] { return static_cast<Label&>(gallery.node("Status")).getString(); };
    ASSERT_TRUE(driver.tapNode("GalleryScene/Menu/Start"));
    EXPECT_EQ(status(), "スタート!");
    ASSERT_TRUE(driver.tapNode("GalleryScene/Menu/Sound"));
    EXPECT_EQ(status(), "サウンド: オフ");

    auto& scroll = static_cast<ScrollView&>(gallery.node("ScrollView"));
    const Vec2 inView = Gallery::pointOf(scroll, 0.5f, 0.8f);
    driver.tap(inView);
    EXPECT_EQ(status(), "押した: ボタン 1");
    const float top = scroll.getContentOffset().y;
    // This drag starts on the spot where the tap has just pressed button 1. Its moves are measured
    // from the touch down, so the offset grows by the last 140, not by 60 + 140.
    driver.touchDown(inView);
    driver.touchMove(inView + Vec2(0, 60));
    driver.touchMove(inView + Vec2(0, 140));
    driver.touchUp(inView + Vec2(0, 140));
    EXPECT_FLOAT_EQ(scroll.getContentOffset().y, top + 140);
    EXPECT_EQ(status(), "押した: ボタン 1");
}
