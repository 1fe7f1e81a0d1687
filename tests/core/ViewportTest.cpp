#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Director.h"

using namespace engine;

namespace {

struct ViewportCase {
    Size frame;
    Size visible;
    Vec2 origin;
};

void PrintTo(const ViewportCase& c, std::ostream* os) { *os << c.frame.width << "x" << c.frame.height; }

// Design 768 x 1024 under the no-border policy.
const ViewportCase viewportCases[] = {
    {{540, 960}, {576, 1024}, {96, 0}},
    {{768, 1024}, {768, 1024}, {0, 0}},
    {{1024, 768}, {768, 576}, {0, 224}},
    {{1080, 2400}, {460.8f, 1024}, {153.6f, 0}},
};

class ViewportTest : public ::testing::TestWithParam<ViewportCase> {
protected:
    void TearDown() override { Director::reset(); }
};

}  // namespace

TEST_P(ViewportTest, VisibleAreaIsTheCentredPartOfTheDesignThatCoversTheFrame) {
    const ViewportCase& c = GetParam();
    Director* director = Director::getInstance();
    director->setDesignResolutionSize(768, 1024);
    director->setFrameSize(c.frame.width, c.frame.height);
    EXPECT_NEAR(director->getVisibleSize().width, c.visible.width, 1e-3f);
    EXPECT_NEAR(director->getVisibleSize().height, c.visible.height, 1e-3f);
    EXPECT_NEAR(director->getVisibleOrigin().x, c.origin.x, 1e-3f);
    EXPECT_NEAR(director->getVisibleOrigin().y, c.origin.y, 1e-3f);
    EXPECT_EQ(director->getWinSize(), Size(768, 1024));
    // The frame's centre is the design centre; its top-left pixel is the visible top left.
    const Vec2 centre = director->convertFrameToDesign({c.frame.width / 2, c.frame.height / 2});
    EXPECT_NEAR(centre.x, 384, 1e-3f);
    EXPECT_NEAR(centre.y, 512, 1e-3f);
    const Vec2 topLeft = director->convertFrameToDesign({0, 0});
    EXPECT_NEAR(topLeft.x, c.origin.x, 1e-3f);
    EXPECT_NEAR(topLeft.y, c.origin.y + c.visible.height, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(NoBorder, ViewportTest, ::testing::ValuesIn(viewportCases));
