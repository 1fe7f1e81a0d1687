/*
 * Checks what a sprite draws for a frame, a file, a plain rectangle or a missing picture. The
 * fixture builds a texture in memory and registers car.png directly with the frame cache, so these
 * tests need no atlas key. Most tests set up a sprite, draw it into the recording renderer and
 * read the quads back.
 */
#include "engine/core/Log.h"
#include "engine/nodes/Sprite.h"
#include "tests/media/MediaFixture.h"
#include "tests/support/RecordingRenderer.h"

using namespace engine;

namespace {

// One texture of 64 x 32 texels with a 20 x 10 frame "car.png" at (8, 4).
class SpriteTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        texture = Texture::create(marked(64, 32, {200, 100, 50, 255}));
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::create(texture, {8, 4, 20, 10}, "car.png"), "car.png");
    }

    Texture* texture = nullptr;
    RecordingRenderer renderer;
};

}  // namespace

TEST_F(SpriteTest, FromAFrameNameShowsThatRectangle) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("car.png");
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    ValueMap dump;
    sprite->addDumpProperties(dump);
    EXPECT_EQ(dump["picture"].asString(), "car.png");

    sprite->setPosition(100, 50);
    sprite->setBlendMode(BlendMode::Additive);
    sprite->setGray(true);
    const auto& quads = renderer.draw(sprite);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, texture);
    EXPECT_EQ(quads[0].source, Rect(8, 4, 20, 10));
    EXPECT_EQ(quads[0].size, Size(20, 10));
    EXPECT_EQ(quads[0].transform.apply({0, 0}), Vec2(90, 45));  // anchored at its centre
    EXPECT_EQ(quads[0].blend, BlendMode::Additive);
    EXPECT_TRUE(quads[0].gray);
}

TEST_F(SpriteTest, FromAFileShowsTheWholeSharedTexture) {
    writePng("pic/window.png", marked(30, 40, {0, 0, 255, 255}));
    Sprite* a = Sprite::create("pic/window.png");
    Sprite* b = Sprite::create("pic/window.png");
    EXPECT_EQ(a->getContentSize(), Size(30, 40));
    EXPECT_EQ(a->getTexture(), b->getTexture());
    EXPECT_EQ(a->getTextureRect(), Rect(0, 0, 30, 40));
    EXPECT_EQ(a->getPictureName(), "pic/window.png");
}

TEST_F(SpriteTest, BlankSpriteWithATextureRectIsASolidQuadInItsColour) {
    Sprite* sprite = Sprite::create();
    // Neither a texture nor a rectangle is set yet, so there is nothing to draw. The rectangle
    // alone then makes a quad without a texture, with the sprite's opacity as its alpha.
    EXPECT_TRUE(renderer.draw(sprite).empty());
    sprite->setTextureRect({0, 0, 120, 30});
    sprite->setColor({10, 20, 30});
    sprite->setOpacity(128);
    EXPECT_EQ(sprite->getContentSize(), Size(120, 30));
    const auto& quads = renderer.draw(sprite);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, nullptr);
    EXPECT_EQ(quads[0].size, Size(120, 30));
    EXPECT_EQ(quads[0].color, Color4B(10, 20, 30, 128));
}

TEST_F(SpriteTest, FlipMirrorsThePictureButNotTheChildren) {
    Sprite* parent = Sprite::createWithSpriteFrameName("car.png");
    Sprite* child = Sprite::createWithTexture(texture, {0, 0, 4, 4});
    child->setPosition(3, 2);
    parent->addChild(child);
    // Taken by value: draw returns a reference to the renderer's own list, which the next draw
    // clears.
    const auto before = renderer.draw(parent);
    parent->setFlippedX(true);
    parent->setFlippedY(true);
    const auto after = renderer.draw(parent);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_TRUE(after[0].flipX);
    EXPECT_TRUE(after[0].flipY);
    // Mirroring travels in the flip flags and not in the transform, so the corner (20, 10) stays
    // where it was. A negative scale in the transform would be passed on to the child.
    EXPECT_EQ(after[0].transform.apply({20, 10}), before[0].transform.apply({20, 10}));
    EXPECT_FALSE(after[1].flipX);
    EXPECT_FALSE(after[1].flipY);
    EXPECT_EQ(after[1].transform.apply({4, 4}), before[1].transform.apply({4, 4}));
}

TEST_F(SpriteTest, SwitchingPicturesFollowsTheNewOne) {
    Sprite* sprite = Sprite::create();
    sprite->setSpriteFrame("car.png");
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    // A whole texture replaces the frame: the size goes from 20 x 10 to 64 x 32 and the sprite
    // lets go of its frame. Setting a frame again narrows it back to that rectangle.
    sprite->setTexture(texture);
    EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    sprite->setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName("car.png"));
    EXPECT_EQ(sprite->getTextureRect(), Rect(8, 4, 20, 10));
}

struct MissingPicture {
    const char* name;
    // A function and not a ready sprite, because it must run inside the test, after SetUp has
    // registered car.png and while the log is captured.
    std::function<Sprite*()> make;
    const char* logged;
};

class SpriteMissingPicture : public SpriteTest, public testing::WithParamInterface<MissingPicture> {};

TEST_P(SpriteMissingPicture, LogsOnceAndDrawsNothingButItsChildren) {
    LogCapture log;
    Sprite* sprite = GetParam().make();
    ASSERT_NE(sprite, nullptr);
    // The total is checked besides the matching line, so a second message about the same picture
    // would fail the test.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.count(GetParam().logged), 1);
    // On a blank sprite this call leads to a solid quad. A sprite whose picture is missing must
    // stay invisible, so the one quad below is the child's, told apart by its 20 x 10 against 10 x
    // 10 here.
    sprite->setTextureRect({0, 0, 10, 10});  // still no picture to show
    Sprite* child = Sprite::createWithSpriteFrameName("car.png");
    sprite->addChild(child);
    const auto& quads = renderer.draw(sprite);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].size, Size(20, 10));
    EXPECT_TRUE(sprite->isPictureMissing());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteMissingPicture,
    testing::Values(MissingPicture{"File", [] { return Sprite::create("nowhere.png"); }, "\"nowhere.png\""},
                    MissingPicture{"FrameName", [] { return Sprite::createWithSpriteFrameName("gone.png"); },
                                   "\"gone.png\""},
                    MissingPicture{"FrameLaterOn",
                                   [] {
                                       // Starts with a valid picture, to check that a failed
                                       // switch does not go on showing the old one.
                                       Sprite* sprite = Sprite::createWithSpriteFrameName("car.png");
                                       sprite->setSpriteFrame("gone.png");
                                       return sprite;
                                   },
                                   "\"gone.png\""}),
    [](const auto& info) { return std::string(info.param.name); });
