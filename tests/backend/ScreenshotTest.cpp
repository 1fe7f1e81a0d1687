#include <gtest/gtest.h>

#include "engine/core/FileUtils.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/media/ImageCodec.h"
#include "engine/testing/ScenarioDriver.h"

using namespace engine;

namespace {

constexpr Color4B RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255};

struct Sample {
    int x, y;  // frame pixels, from the top left
    Color4B colour;
};

struct FrameCase {
    int width, height;
    std::vector<Sample> samples;
};

// The design area (768x1024) on blue: red 200x200 in its lower-left corner, green 200x200
// in its upper-right corner, white 100x100 in its middle. Frames narrower than 3:4 lose
// both sides, so the corners are cut and the middle stays in the middle.
const FrameCase frameCases[] = {
    // Scale 1: every design point is a pixel.
    {768, 1024, {{100, 924, RED}, {668, 100, GREEN}, {384, 512, WHITE}, {384, 724, BLUE}, {210, 924, BLUE}}},
    // Scale 0.9375, visible from x = 96: red covers pixels 0..97, green 442..540.
    {540, 960, {{40, 900, RED}, {110, 900, BLUE}, {500, 50, GREEN}, {430, 50, BLUE}, {270, 480, WHITE}}},
    // Scale 2.34375, visible from x = 153.6: red covers pixels 0..109, green 971..1080.
    {1080, 2400, {{50, 2300, RED}, {120, 2300, BLUE}, {1030, 50, GREEN}, {960, 50, BLUE}, {540, 1200, WHITE}}},
};

Scene* cornersScene() {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(BLUE));
    LayerColor* red = LayerColor::create(RED, 200, 200);
    scene->addChild(red);
    LayerColor* green = LayerColor::create(GREEN, 200, 200);
    green->setPosition(568, 824);
    scene->addChild(green);
    LayerColor* white = LayerColor::create(WHITE, 100, 100);
    white->setPosition(334, 462);
    scene->addChild(white);
    return scene;
}

}  // namespace

TEST(Screenshot, NoBorderViewCropsTheSidesOfNarrowFrames) {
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
