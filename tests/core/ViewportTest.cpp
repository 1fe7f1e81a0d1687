#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Director.h"

using namespace engine;

namespace {

struct ViewportCase {
    Size frame;
    Size visible;
    Vec2 origin;
    Rect viewport;  // frame pixels from the top left; the rest is letterbox
};

void PrintTo(const ViewportCase& c, std::ostream* os) { *os << c.frame.width << "x" << c.frame.height; }

// Design 768 x 1024: no-border from 3:4 to 9:16, the nearest of those shapes beyond.
const ViewportCase viewportCases[] = {
    {{540, 960}, {576, 1024}, {96, 0}, {0, 0, 540, 960}},
    {{768, 1024}, {768, 1024}, {0, 0}, {0, 0, 768, 1024}},
    {{600, 1000}, {614.4f, 1024}, {76.8f, 0}, {0, 0, 600, 1000}},
    {{540, 1170}, {576, 1024}, {96, 0}, {0, 105, 540, 960}},
    {{1080, 2400}, {576, 1024}, {96, 0}, {0, 240, 1080, 1920}},
    {{900, 1000}, {768, 1024}, {0, 0}, {75, 0, 750, 1000}},
    {{1024, 768}, {768, 1024}, {0, 0}, {224, 0, 576, 768}},
};

class ViewportTest : public ::testing::TestWithParam<ViewportCase> {
protected:
    void TearDown() override { Director::reset(); }
};

}  // namespace

TEST_P(ViewportTest, VisibleAreaIsTheCentredPartOfTheDesignThatCoversTheViewport) {
    const ViewportCase& c = GetParam();
    Director* director = Director::getInstance();
    director->setDesignResolutionSize(768, 1024);
    director->setFrameSize(c.frame.width, c.frame.height);
    EXPECT_NEAR(director->getVisibleSize().width, c.visible.width, 1e-3f);
    EXPECT_NEAR(director->getVisibleSize().height, c.visible.height, 1e-3f);
    EXPECT_NEAR(director->getVisibleOrigin().x, c.origin.x, 1e-3f);
    EXPECT_NEAR(director->getVisibleOrigin().y, c.origin.y, 1e-3f);
    EXPECT_EQ(director->getWinSize(), Size(768, 1024));
    const Rect viewport = director->getViewport();
    EXPECT_NEAR(viewport.getMinX(), c.viewport.getMinX(), 1e-3f);
    EXPECT_NEAR(viewport.getMinY(), c.viewport.getMinY(), 1e-3f);
    EXPECT_NEAR(viewport.size.width, c.viewport.size.width, 1e-3f);
    EXPECT_NEAR(viewport.size.height, c.viewport.size.height, 1e-3f);
    // The frame's centre is the design centre; the viewport's top-left pixel is the visible top left.
    const Vec2 centre = director->convertFrameToDesign({c.frame.width / 2, c.frame.height / 2});
    EXPECT_NEAR(centre.x, 384, 1e-3f);
    EXPECT_NEAR(centre.y, 512, 1e-3f);
    const Vec2 topLeft = director->convertFrameToDesign(c.viewport.origin);
    EXPECT_NEAR(topLeft.x, c.origin.x, 1e-3f);
    EXPECT_NEAR(topLeft.y, c.origin.y + c.visible.height, 1e-3f);
    // A pixel of the band lies outside the visible area, where no touch lands.
    if (c.viewport.getMinX() > 0 || c.viewport.getMinY() > 0) {
        EXPECT_FALSE(director->getVisibleRect().containsPoint(director->convertFrameToDesign({1, 1})));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ViewportTest, ::testing::ValuesIn(viewportCases));
