#include <gtest/gtest.h>

#include "engine/core/FileUtils.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/media/ImageCodec.h"
#include "engine/testing/ScenarioDriver.h"

using namespace engine;

namespace {

constexpr Color4B RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255};
constexpr Color4B EDGE{90, 90, 90, 255};

struct Sample {
    int x, y;  // frame pixels, from the top left
    Color4B colour;
};

struct FrameCase {
    int width, height;
    std::vector<Sample> samples;
};

// The design area (768x1024) on blue: red 200x200 in its lower-left corner, green 200x200
// in its upper-right corner, white 100x100 in its middle and another left of the design
// area. Frames narrower than 3:4 lose both sides, so the corners are cut and the middle
// stays in the middle; beyond 3:4 .. 9:16 a band in the scene's edge colour fills the rest.
const FrameCase frameCases[] = {
    // Scale 1: every design point is a pixel.
    {768, 1024, {{100, 924, RED}, {668, 100, GREEN}, {384, 512, WHITE}, {384, 724, BLUE}, {210, 924, BLUE}}},
    // Scale 0.9375, visible from x = 96: red covers pixels 0..97, green 442..540.
    {540, 960, {{40, 900, RED}, {110, 900, BLUE}, {500, 50, GREEN}, {430, 50, BLUE}, {270, 480, WHITE}}},
    // 20:9: the 9:16 viewport 1080x1920 from y = 240 at scale 1.875; red covers x 0..195,
    // green 885..1080; bands above and below.
    {1080, 2400,
     {{50, 2100, RED}, {250, 2100, BLUE}, {1030, 300, GREEN}, {800, 300, BLUE}, {540, 1200, WHITE},
      {540, 100, EDGE}, {50, 2300, EDGE}, {1030, 200, EDGE}}},
    // Landscape: the 3:4 viewport 576x768 from x = 224 at scale 0.75; the white square
    // left of the design area would fall into the left band.
    {1024, 768,
     {{300, 700, RED}, {700, 50, GREEN}, {512, 384, WHITE}, {400, 200, BLUE}, {100, 384, EDGE}, {200, 384, EDGE},
      {900, 384, EDGE}}},
};

Scene* cornersScene() {
    Scene* scene = Scene::create();
    scene->setEdgeColor({EDGE.r, EDGE.g, EDGE.b});
    scene->addChild(LayerColor::create(BLUE));
    LayerColor* red = LayerColor::create(RED, 200, 200);
    scene->addChild(red);
    LayerColor* green = LayerColor::create(GREEN, 200, 200);
    green->setPosition(568, 824);
    scene->addChild(green);
    LayerColor* white = LayerColor::create(WHITE, 100, 100);
    white->setPosition(334, 462);
    scene->addChild(white);
    LayerColor* outside = LayerColor::create(WHITE, 100, 100);
    outside->setPosition(-100, 462);
    scene->addChild(outside);
    return scene;
}

}  // namespace

TEST(Screenshot, NoBorderViewCropsNarrowFramesAndLetterboxesBeyondNineBySixteen) {
    for (const FrameCase& c : frameCases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ScenarioDriver driver({.frameSize = {float(c.width), float(c.height)}});
        driver.startScene(cornersScene());
        driver.advanceFrames(1);
        const Image shot = driver.screenshot();
        ASSERT_EQ(shot.width, c.width);
        ASSERT_EQ(shot.height, c.height);
        for (const Sample& s : c.samples) {
            EXPECT_EQ(shot.at(s.x, s.y), s.colour) << "at pixel " << s.x << "," << s.y;
        }
    }
}

TEST(Screenshot, SavedPngHoldsWhatWasCaptured) {
    ScenarioDriver driver({.frameSize = {300, 400}});
    driver.startScene(cornersScene());
    const std::string path = driver.getWritablePath() + "shot.png";
    ASSERT_TRUE(driver.saveScreenshot(path));
    const auto bytes = FileUtils::getInstance()->getDataFromFile(path);
    ASSERT_TRUE(bytes);
    const auto png = decodeImage(*bytes, path);
    ASSERT_TRUE(png);
    const Image shot = driver.screenshot();
    EXPECT_EQ(png->width, 300);
    EXPECT_EQ(png->height, 400);
    EXPECT_EQ(png->pixels, shot.pixels);
}
