/*
 * Checks a label's box, wrapping, colours, caching and pixel density with the system's real font.
 * Since glyph sizes belong to that font, most tests compare two labels, or a label with its own
 * measure, instead of fixed pixel counts. What reaches the screen is read from a
 * RecordingRenderer, whose quads carry texture, tint and size. The Director, the rasteriser slot,
 * the search paths and the phrase list are shared by the whole process, so a test that changes one
 * has to put it back.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/media/FontRasterizer.h"
#include "engine/media/PhraseBreaks.h"
#include "engine/nodes/Label.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// The system's Japanese font: face 0 of the Noto CJK collection.
const std::string kFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// Passes everything to the system rasteriser and counts the lines it renders.
class CountingRasterizer : public FontRasterizer {
public:
    // system_ is bound before the body replaces the instance. Fetched after setInstance, it would
    // refer to this object and every call would forward to itself without end.
    CountingRasterizer() : system_(FontRasterizer::getInstance()) { FontRasterizer::setInstance(this); }
    // Empties the shared slot, which would otherwise keep pointing at a destroyed object.
    ~CountingRasterizer() override { FontRasterizer::setInstance(nullptr); }
    std::optional<FontMetrics> metrics(const FontFace& face) override { return system_.metrics(face); }
    int measure(const FontFace& face, const std::string& line) override { return system_.measure(face, line); }
    Image render(const FontFace& face, const std::string& line) override {
        ++renders;
        return system_.render(face, line);
    }
    int renders = 0;

private:
    FontRasterizer& system_;
};

class LabelTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT has left the test early, so no scene or frame size carries over to
    // the next test.
    void TearDown() override { Director::reset(); }

    static Label* label(const std::string& text, float size = 24) { return Label::createWithTTF(text, kFont, size); }
};

}  // namespace

TEST_F(LabelTest, OutlineGrowsTheBoxByItsWidthOnEverySide) {
    Label* plain = label("スコア 123");
    Label* outlined = label("スコア 123");
    outlined->enableOutline({0, 0, 0, 255}, 3);
    ASSERT_GT(plain->getContentSize().width, 0);
    // The outline is added on both sides of each axis: 2 * 3 = 6.
    EXPECT_EQ(outlined->getContentSize().width, plain->getContentSize().width + 6);
    EXPECT_EQ(outlined->getContentSize().height, plain->getContentSize().height + 6);
    EXPECT_EQ(plain->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(LabelTest, LineBreaksAndLineHeightSetTheHeight) {
    Label* one = label("停止中");
    Label* two = label("停止中\n獲得スコア");
    // The skip from one line to the next, which need not equal the height of a single line.
    const float step = one->getLineHeight();
    ASSERT_GT(step, 0);
    EXPECT_EQ(two->getStringNumLines(), 2);
    // Only the second line adds a skip: the box is one line's height plus (lines - 1) * step.
    EXPECT_EQ(two->getContentSize().height, one->getContentSize().height + step);
    // Guards against a font skip far from the glyph height; a tenth of a line is allowed between
    // them.
    EXPECT_NEAR(two->getContentSize().height, 2 * one->getContentSize().height, 0.1f * one->getContentSize().height);
    // An explicit line height replaces the font's skip, while the first line keeps its own height.
    two->setLineHeight(23);
    EXPECT_EQ(two->getContentSize().height, one->getContentSize().height + 23);
}

TEST_F(LabelTest, WrappingAtAWidthMakesMoreLinesNoWiderThanIt) {
    const std::string text = "購入するアイテムを選んでください and some English words";
    Label* wide = label(text);
    Label* wrapped = label(text);
    // A maximum width only limits the lines, and the box shrinks to the longest one, so the width
    // is checked as at most 200. setWidth below fixes the box itself, so there it is exactly 300.
    wrapped->setMaxLineWidth(200);
    EXPECT_EQ(wide->getStringNumLines(), 1);
    EXPECT_GT(wrapped->getStringNumLines(), 2);
    EXPECT_LE(wrapped->getContentSize().width, 200);
    Label* boxed = label(text);
    boxed->setWidth(300);
    EXPECT_GT(boxed->getStringNumLines(), 1);
    EXPECT_EQ(boxed->getContentSize().width, 300);
}

TEST_F(LabelTest, TextIsRenderedOncePerChangeAndTintedAtDrawTime) {
    // Has to be installed before the label exists, so that its first rendering is counted too.
    CountingRasterizer counter;
    RecordingRenderer renderer;
    Director* director = Director::getInstance();
    director->setRenderer(&renderer);
    Scene* scene = Scene::create();
    Label* text = label("123");
    scene->addChild(text);
    director->runWithScene(scene);
    director->mainLoop(1.0f / 30);
    // The second frame draws the same text again: two quads, but one rendering and one shared
    // texture.
    director->mainLoop(1.0f / 30);
    EXPECT_EQ(counter.renders, 1);
    ASSERT_EQ(renderer.quads.size(), 2u);
    EXPECT_EQ(renderer.quads[0].texture, renderer.quads[1].texture);

    // Colour and opacity travel in the quad's tint, giving (255, 0, 0, 128) without touching the
    // texture, so the count stays at 1.
    text->setColor({255, 0, 0});
    text->setOpacity(128);
    director->mainLoop(1.0f / 30);
    EXPECT_EQ(counter.renders, 1);
    EXPECT_EQ(renderer.quads.back().color, Color4B(255, 0, 0, 128));

    // New text does need a new texture, but only one for the two frames that follow: 1 + 1 = 2.
    text->setString("456");
    director->mainLoop(1.0f / 30);
    director->mainLoop(1.0f / 30);
    EXPECT_EQ(counter.renders, 2);
    // The renderer is a local that dies before TearDown resets the Director, so it is detached
    // here.
    director->setRenderer(nullptr);
}

TEST_F(LabelTest, PaintsFillOutlineAndGlowColours) {
    Label* text = label("■", 40);
    text->setTextColor({255, 255, 0, 255});
    text->enableOutline({0, 0, 255, 255}, 4);
    RecordingRenderer renderer;
    ASSERT_EQ(renderer.draw(text).size(), 1u);
    const Image& image = renderer.quads[0].texture->getImage();
    // The square glyph covers the middle of the image, so this pixel is pure fill with no blended
    // edge.
    EXPECT_EQ(image.at(image.width / 2, image.height / 2), Color4B(255, 255, 0, 255));
    // Scan left from the centre: past the fill comes the outline, then nothing.
    bool sawOutline = false;
    // One pixel of the exact outline colour is enough; the blended pixels at the edges match
    // neither colour.
    for (int x = image.width / 2; x >= 0; --x) sawOutline |= image.at(x, image.height / 2) == Color4B(0, 0, 255, 255);
    EXPECT_TRUE(sawOutline);
    EXPECT_EQ(image.at(0, 0).a, 0);

    Label* glowing = label("■", 40);
    glowing->enableGlow({255, 160, 40, 255});
    EXPECT_GT(glowing->getContentSize().width, label("■", 40)->getContentSize().width);
    const Image& halo = renderer.draw(glowing).at(0).texture->getImage();
    // Near the left edge only the halo can reach. Its alpha is merely required to be above zero,
    // while red and green must keep the glow's exact values.
    const Color4B edge = halo.at(1, halo.height / 2);
    EXPECT_GT(edge.a, 0);
    EXPECT_EQ(edge.r, 255);
    EXPECT_EQ(edge.g, 160);
}

TEST_F(LabelTest, MissingFontLogsOnceAndDrawsNothing) {
    LogCapture log;
    Label* a = Label::createWithTTF("あ", "fonts/NoSuchFont.ttf", 24);
    Label* b = Label::createWithTTF("い", "fonts/NoSuchFont.ttf", 24);
    // A missing font still yields a label, with an empty box, so callers need not handle null.
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getContentSize(), Size());
    RecordingRenderer renderer;
    EXPECT_TRUE(renderer.draw(a).empty());
    // Both labels name the same missing file, yet it is reported once.
    EXPECT_EQ(log.count("NoSuchFont.ttf"), 1);
    b->setString("う");
    EXPECT_EQ(b->getString(), "う");
}

TEST_F(LabelTest, DumpsItsText) {
    Label* text = label("獲得スコア");
    ValueMap properties;
    text->addDumpProperties(properties);
    EXPECT_EQ(properties["text"].asString(), "獲得スコア");
    EXPECT_STREQ(text->getClassName(), "Label");
}

TEST_F(LabelTest, AWrappedTextKnownToPhraseBreaksBreaksBetweenItsPhrasesAnOtherOneByCharacter) {
    const TempFolder folder;
    // The first three entries are malformed in different ways: a number among the phrases, an
    // empty array, a bare string. The load must still succeed and keep the good entry after them.
    folder.write("breaks.plist",
                 "<plist version=\"1.0\"><array>"
                 "<array><string>壊れ</string><integer>5</integer></array><array/><string>ひとつ</string>"
                 "<array><string>乗客を</string><string>電車に</string><string>詰め込もう！</string></array>"
                 "</array></plist>");
    FileUtils::getInstance()->setSearchPaths({folder.path()});
    ASSERT_TRUE(PhraseBreaks::shared().load("breaks.plist"));

    // Room for 乗客を電車に詰 and no more.
    const float width =
        static_cast<float>(FontRasterizer::getInstance().measure({kFont, 24, 0}, "乗客を電車に詰")) + 1;
    // The width holds seven characters. By phrases the line ends after the sixth, since 詰め込もう！
    // does not fit whole behind it.
    Label* known = Label::createWithTTF("乗客を電車に詰め込もう！", kFont, 24, {width, 0});
    EXPECT_EQ(known->getLineTexts(), (std::vector<std::string>{"乗客を電車に", "詰め込もう！"}));
    // Differs from the listed text only in its last character, so no phrases are found and the
    // line fills up to the seventh character.
    Label* filledIn = Label::createWithTTF("乗客を電車に詰め込もうよ", kFont, 24, {width, 0});
    EXPECT_EQ(filledIn->getLineTexts(), (std::vector<std::string>{"乗客を電車に詰", "め込もうよ"}));

    // A missing list leaves none behind.
    EXPECT_FALSE(PhraseBreaks::shared().load("gone.plist"));
    // The failed load also dropped the earlier entries, which keeps them from affecting later
    // tests.
    EXPECT_EQ(PhraseBreaks::shared().find("乗客を電車に詰め込もう！"), nullptr);
    FileUtils::getInstance()->setSearchPaths({});
}

TEST_F(LabelTest, AFrameThatEnlargesTheDesignGetsSharperTextOfTheSameSize) {
    struct Case {
        Size frame;
        // Texture pixels per design point. 1152 / 768 and 1536 / 1024 are both 1.5; 540 x 960
        // gives 0.70 and 0.94 and stays at 1; 1000 x 1200 gives 1.30 and 1.17 and lands on 1.25.
        float pixelsPerPoint;
    };
    // The design is 768 x 1024 points; the frame's scale in quarter steps, never below one.
    for (const Case& c : {Case{{540, 960}, 1}, Case{{768, 1024}, 1}, Case{{1536, 2048}, 2},
                          Case{{1152, 1536}, 1.5f}, Case{{1000, 1200}, 1.25f}}) {
        SCOPED_TRACE(c.frame.width);
        Director* director = Director::getInstance();
        director->setDesignResolutionSize(768, 1024);
        director->setFrameSize(c.frame.width, c.frame.height);
        Label* text = label("獲得スコア\n123", 24);
        text->enableOutline({0, 0, 0, 255}, 2);
        RecordingRenderer renderer;
        ASSERT_EQ(renderer.draw(text).size(), 1u);
        const auto& quad = renderer.quads[0];
        // The quad is measured in design points, so a denser texture must not enlarge it; the
        // tolerance leaves room for rounding to whole pixels.
        EXPECT_NEAR(quad.size.width, text->getContentSize().width, 2 * c.pixelsPerPoint);
        EXPECT_NEAR(quad.size.height, text->getContentSize().height, 2 * c.pixelsPerPoint);
        // The source rectangle is in texture pixels: at 1.5, a quad 100 points wide reads 150 of
        // them.
        EXPECT_NEAR(quad.source.size.width, quad.size.width * c.pixelsPerPoint, 0.01f);
        // Each case starts from a new Director, which is why the pointer is fetched again inside
        // the loop.
        Director::reset();
    }
}
