/*
 * Draws label atlases and nine-slice sprites into a recording renderer and compares the recorded
 * quads with exact source rectangles, sizes and positions. A test first writes its picture through
 * the fixture, then creates the node by that file name. Drawing refills the renderer's quad list,
 * so checks after a second draw read only the new quads. Source rectangles count y down from the
 * top of the picture, while drawn positions count y up from the bottom of the node.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Scale9Sprite.h"
#include "tests/media/MediaFixture.h"
#include "tests/support/RecordingRenderer.h"

using namespace engine;

namespace {

class PictureNodesTest : public MediaFixture {
protected:
    RecordingRenderer renderer;
};

// Where a quad's lower left lands, in the parent of the node drawn.
Vec2 placed(const QuadCommand& quad) { return quad.transform.apply({0, 0}); }

}  // namespace

TEST_F(PictureNodesTest, LabelAtlasCutsOneCellPerCharacterFromTheStartCharacter) {
    // 280 / 20 gives 14 cells, one for each character code from ',' (44) to '9' (57).
    writePng("fonts/number.png", marked(280, 30, {255, 255, 255, 255}));  // ',' to '9'
    LabelAtlas* score = LabelAtlas::create("1,234", "fonts/number.png", 20, 30, ',');
    ASSERT_TRUE(score);
    // With the anchor in the lower left corner, quad positions start at 0,0 instead of being
    // shifted by part of the node's size.
    score->setAnchorPoint({0, 0});
    EXPECT_EQ(score->getContentSize(), Size(100, 30));
    const auto& quads = renderer.draw(score);
    ASSERT_EQ(quads.size(), 5u);
    // A cell's x is (code - ',') * 20: '1' is 49 - 44 = 5 cells in, so 100.
    const float cellX[] = {100, 0, 120, 140, 160};  // '1' ',' '2' '3' '4'
    for (size_t i = 0; i < quads.size(); ++i) {
        EXPECT_EQ(quads[i].source, Rect(cellX[i], 0, 20, 30)) << i;
        EXPECT_EQ(quads[i].size, Size(20, 30));
        EXPECT_EQ(placed(quads[i]), Vec2(20.0f * i, 0));
    }

    score->setString("9A");  // 'A' is past the map: an empty cell
    // The size still counts both characters, 2 * 20 = 40, although only the '9' yields a quad.
    EXPECT_EQ(score->getContentSize(), Size(40, 30));
    ASSERT_EQ(renderer.draw(score).size(), 1u);
    EXPECT_EQ(renderer.quads[0].source, Rect(260, 0, 20, 30));
    ValueMap properties;
    score->addDumpProperties(properties);
    EXPECT_EQ(properties["text"].asString(), "9A");
}

TEST_F(PictureNodesTest, LabelAtlasWithoutItsPictureKeepsItsSizeAndDrawsNothing) {
    // The capture has to exist before create(), because the missing picture is reported while the
    // node is made or drawn.
    LogCapture log;
    LabelAtlas* score = LabelAtlas::create("120", "fonts/none.png", 20, 30, ',');
    ASSERT_TRUE(score);
    EXPECT_EQ(score->getContentSize(), Size(60, 30));
    EXPECT_TRUE(renderer.draw(score).empty());
    EXPECT_TRUE(log.contains("fonts/none.png"));
}

struct SliceCase {
    Size size;
    Size corner;  // drawn size of each corner
};

TEST_F(PictureNodesTest, NineSliceKeepsCornersStretchesEdgesOneWayAndTheCentreBoth) {
    writePng("window_waku.png", marked(180, 180, {255, 255, 255, 255}));
    const SliceCase cases[] = {
        {{505, 675}, {60, 60}}, {{505, 150}, {60, 60}}, {{180, 180}, {60, 60}},
        // Too small for two corners: they shrink to fit and the middle goes.
        {{100, 80}, {50, 40}}, {{60, 675}, {30, 60}},
    };
    for (const SliceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width << " x " << c.size.height);
        Scale9Sprite* frame = Scale9Sprite::create("window_waku.png", {0, 0, 180, 180}, {60, 60, 60, 60});
        ASSERT_TRUE(frame);
        // Corners shrink per axis: at 60 x 675 the width leaves 30 for each corner, while their
        // height stays 60.
        frame->setPreferredSize(c.size);
        frame->setAnchorPoint({0, 0});
        frame->setColor({51, 51, 51});
        const auto& quads = renderer.draw(frame);
        // At 505 x 150 the widths are 60, 385, 60 and the heights 60, 30, 60. At 100 x 80 both
        // middle bands come out as 0.
        const float widths[] = {c.corner.width, c.size.width - 2 * c.corner.width, c.corner.width};
        const float heights[] = {c.corner.height, c.size.height - 2 * c.corner.height, c.corner.height};
        const float lefts[] = {0, c.corner.width, c.size.width - c.corner.width};
        // Row 0 is the top of the picture, so it lands highest: for a height of 675 its bottom is
        // at 615.
        const float bottoms[] = {c.size.height - c.corner.height, c.corner.height, 0};
        // Rows from the top of the picture, drawn from the top of the frame down.
        size_t i = 0;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // An empty band has no quad at all, so i must not advance here. 100 x 80 leaves
                // four quads, 60 x 675 leaves six.
                if (widths[column] <= 0 || heights[row] <= 0) continue;
                ASSERT_LT(i, quads.size());
                const QuadCommand& quad = quads[i++];
                EXPECT_EQ(quad.source, Rect(60.0f * column, 60.0f * row, 60, 60)) << row << column;
                EXPECT_EQ(quad.size, Size(widths[column], heights[row])) << row << column;
                EXPECT_EQ(placed(quad), Vec2(lefts[column], bottoms[row])) << row << column;
                EXPECT_EQ(quad.color, Color4B(51, 51, 51, 255));
            }
        }
        // Catches surplus quads, which the loop above would not notice.
        EXPECT_EQ(i, quads.size());
    }
}

TEST_F(PictureNodesTest, NineSliceOfAFrameUsesTheFramesRectangle) {
    writePng("sheet.png", marked(400, 200, {255, 255, 255, 255}));
    auto* frame = SpriteFrame::create(TextureCache::getInstance()->addImage("sheet.png"), {200, 20, 90, 90}, "w");
    Scale9Sprite* window = Scale9Sprite::createWithSpriteFrame(frame, {30, 30, 30, 30});
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getContentSize(), Size(90, 90));
    EXPECT_EQ(window->getAnchorPoint(), Vec2(0.5f, 0.5f));
    window->setContentSize({300, 90});
    const auto& quads = renderer.draw(window);
    ASSERT_EQ(quads.size(), 9u);
    // Quads run row by row, so index 4 is the middle one. Its source is offset by the frame's
    // origin: 200 + 30 and 20 + 30.
    EXPECT_EQ(quads[4].source, Rect(230, 50, 30, 30));  // the centre
    // Only the width was enlarged: 300 - 2 * 30 = 240, while 90 - 2 * 30 stays 30.
    EXPECT_EQ(quads[4].size, Size(240, 30));
}
