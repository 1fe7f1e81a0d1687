/*
 * Draws quads and triangles with SdlRenderer into an ordinary memory surface and compares single
 * pixels with expected colours. A test calls beginFrame, hands over commands built by quad or
 * fillScreen, and reads the result through pixelAt, which takes design points. Picture and look
 * cases run from tables, with a fresh frame for each row so that one row's drawing cannot satisfy
 * the next. The surface has the size of the design area, which keeps the scale at 1 and lets the
 * expected positions be worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/media/Texture.h"

using namespace engine;

namespace {

// BLACK is also what an untouched pixel holds after beginFrame, so tests use it to prove that
// nothing was drawn.
constexpr Color4B RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255},
    BLACK{0, 0, 0, 255};

// A 4x4 picture in four 2x2 blocks: red | green over blue | white.
Image quadrantPicture() {
    Image image(4, 4);
    for (int y = 0; y < 4; ++y) {
        // Image rows count from the top, so y < 2 is the upper half, the reverse of design space.
        for (int x = 0; x < 4; ++x) image.set(x, y, y < 2 ? (x < 2 ? RED : GREEN) : (x < 2 ? BLUE : WHITE));
    }
    return image;
}

Image plainPicture(Color4B colour) {
    Image image(2, 2);
    // i % 2 and i / 2 walk the four pixels row by row.
    for (int i = 0; i < 4; ++i) image.set(i % 2, i / 2, colour);
    return image;
}

::testing::AssertionResult near(Color4B actual, Color4B expected) {
    // Up to 6 steps per channel are forgiven, for rounding in blending and filtering. Alpha is not
    // compared.
    const auto off = [](int a, int b) { return std::abs(a - b) > 6; };
    if (!off(actual.r, expected.r) && !off(actual.g, expected.g) && !off(actual.b, expected.b)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                         << ") wanted (" << int(expected.r) << "," << int(expected.g) << ","
                                         << int(expected.b) << ")";
}

// The first four values are the linear part, here the identity; the last two are the offset.
AffineTransform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }

// A software surface at 768x1024, so the design point (x, y) is the pixel (x, 1024 - y).
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->setFrameSize(768, 1024);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 768, 1024, 32, SDL_PIXELFORMAT_RGBA32);
        // The software renderer draws straight into the surface's memory, so no window is needed
        // and pixels can be read back from it.
        renderer_ = std::make_unique<SdlRenderer>(SDL_CreateSoftwareRenderer(surface_));
    }
    void TearDown() override {
        // The renderer still refers to the surface, so it has to go first.
        renderer_.reset();
        SDL_FreeSurface(surface_);
        Director::reset();
    }
    Color4B pixelAt(Vec2 design) {
        // SDL queues draw calls; without the flush the surface could still hold the picture from
        // before them.
        SDL_RenderFlush(renderer_->getSdlRenderer());
        const int x = static_cast<int>(design.x), y = 1024 - static_cast<int>(design.y);
        // Rows are pitch bytes apart, which may be more than 768 * 4. RGBA32 puts the bytes in the
        // order r, g, b, a on any machine. The point must lie on the surface: design y = 0 would
        // give row 1024, one past the last.
        const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // A 200x200 quad with its lower-left corner at `origin`.
    static QuadCommand quad(Vec2 origin, const Texture* texture, Color4B colour = WHITE) {
        QuadCommand command;
        command.texture = texture;
        command.size = {200, 200};
        command.transform = translation(origin);
        command.color = colour;
        return command;
    }
    void fillScreen(Color4B colour) {
        QuadCommand command = quad({0, 0}, nullptr, colour);
        command.size = {768, 1024};
        renderer_->drawQuad(command);
    }

    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

// The expected colours are given in the quad's own space, before turn. A transform alone therefore
// leaves them as in the upright row, mirrored or not, while flipX swaps left with right and flipY
// top with bottom.
struct PictureCase {
    const char* name;
    AffineTransform turn;  // about the quad's centre
    bool flipX, flipY;
    // The picture's blocks as they land on the quad's node-space quarters.
    Color4B topLeft, topRight, bottomLeft, bottomRight;
};

const PictureCase pictureCases[] = {
    {"upright", {}, false, false, RED, GREEN, BLUE, WHITE},
    {"flipX", {}, true, false, GREEN, RED, WHITE, BLUE},
    {"flipY", {}, false, true, BLUE, WHITE, RED, GREEN},
    {"flipBoth", {}, true, true, WHITE, BLUE, GREEN, RED},
    {"mirroredByScale", {-1, 0, 0, 1, 0, 0}, false, false, RED, GREEN, BLUE, WHITE},
    {"quarterTurnClockwise", {0, -1, 1, 0, 0, 0}, false, false, RED, GREEN, BLUE, WHITE},
    {"quarterTurnFlipped", {0, -1, 1, 0, 0, 0}, false, true, BLUE, WHITE, RED, GREEN},
    {"halfTurnMirrored", {1, 0, 0, -1, 0, 0}, true, false, GREEN, RED, WHITE, BLUE},
    {"turned30AndStretched", {0.75f, -0.433f, 0.25f, 0.433f, 0, 0}, false, false, RED, GREEN, BLUE, WHITE},
    {"stretched", {1.5f, 0, 0, 0.5f, 0, 0}, false, false, RED, GREEN, BLUE, WHITE},
    // Non-uniform scale inside a rotation: no longer a rectangle, drawn as geometry.
    {"skewed", {1, 0, 0.4f, 1, 0, 0}, false, false, RED, GREEN, BLUE, WHITE},
    {"skewedFlipped", {1, 0.3f, 0, 1, 0, 0}, true, false, GREEN, RED, WHITE, BLUE},
};

}  // namespace

TEST_F(SdlRendererTest, EveryTexelLandsWhereTheTransformPutsIt) {
    RefPtr<Texture> texture = Texture::create(quadrantPicture());
    const Vec2 centre{384, 512};
    for (const PictureCase& c : pictureCases) {
        SCOPED_TRACE(c.name);
        renderer_->beginFrame();
        QuadCommand command = quad({0, 0}, texture.get());
        // Read from the right: move the quad's centre to the origin, apply the turn there, then
        // move it to the screen's centre. In the upright row, node point (50, 150) becomes (-50,
        // 50) and then (334, 562).
        command.transform = translation(centre) * c.turn * translation({-100, -100});
        command.flipX = c.flipX;
        command.flipY = c.flipY;
        renderer_->drawQuad(command);
        // Quarter centres in node space, carried to the screen by the same transform.
        const auto seen = [&](float x, float y) { return pixelAt(command.transform.apply({x, y})); };
        EXPECT_TRUE(near(seen(50, 150), c.topLeft));
        EXPECT_TRUE(near(seen(150, 150), c.topRight));
        EXPECT_TRUE(near(seen(50, 50), c.bottomLeft));
        EXPECT_TRUE(near(seen(150, 50), c.bottomRight));
        // Far from the quad in all rows, so a texture drawn too large would show here.
        EXPECT_TRUE(near(pixelAt({5, 5}), BLACK));
    }
}

TEST_F(SdlRendererTest, SourceRectanglePicksTexelsFromTheTopLeft) {
    RefPtr<Texture> texture = Texture::create(quadrantPicture());
    renderer_->beginFrame();
    QuadCommand command = quad({100, 100}, texture.get());
    command.source = {2, 0, 2, 2};  // the top-right block
    renderer_->drawQuad(command);
    // Two opposite corners, 10 points in: the 2x2 source must fill the whole 200x200 quad, with
    // nothing of the neighbouring blocks at its edges.
    EXPECT_TRUE(near(pixelAt({110, 110}), GREEN));
    EXPECT_TRUE(near(pixelAt({290, 290}), GREEN));
}

struct LookCase {
    const char* name;
    Color4B picture, tint;
    BlendMode blend;
    bool gray;
    bool skewed;       // drawn as geometry
    Color4B expected;  // over a blue backdrop
};

// Half opacity over blue gives red 255 * 128 / 255 = 128, while blue stays 128 + 127 = 255. Gray
// turns pure red into its luminance, 0.299 * 255 = 76. White stays white in gray and then takes
// the tint, so grayTinted ends as full green.
const LookCase lookCases[] = {
    {"tinted", WHITE, {255, 0, 0, 255}, BlendMode::Normal, false, false, RED},
    {"halfOpaque", WHITE, {255, 255, 255, 128}, BlendMode::Normal, false, false, {128, 128, 255, 255}},
    {"halfOpaqueTintedSkewed", WHITE, {255, 0, 0, 128}, BlendMode::Normal, false, true, {128, 0, 127, 255}},
    {"additive", RED, WHITE, BlendMode::Additive, false, false, {255, 0, 255, 255}},
    {"additiveSkewed", RED, WHITE, BlendMode::Additive, false, true, {255, 0, 255, 255}},
    {"gray", RED, WHITE, BlendMode::Normal, true, false, {76, 76, 76, 255}},
    {"grayTinted", WHITE, {0, 255, 0, 255}, BlendMode::Normal, true, false, GREEN},
};

TEST_F(SdlRendererTest, TintOpacityBlendingAndGrayChangeOnlyTheLook) {
    for (const LookCase& c : lookCases) {
        SCOPED_TRACE(c.name);
        RefPtr<Texture> texture = Texture::create(plainPicture(c.picture));
        renderer_->beginFrame();
        fillScreen(BLUE);
        QuadCommand command = quad({100, 100}, texture.get(), c.tint);
        command.blend = c.blend;
        command.gray = c.gray;
        // The skew shifts x by 0.2 * y. At mid-height that is 20, so the quad spans x 120..320
        // there and still covers the sampled (200, 200).
        if (c.skewed) command.transform = command.transform * AffineTransform{1, 0, 0.2f, 1, 0, 0};
        renderer_->drawQuad(command);
        EXPECT_TRUE(near(pixelAt({200, 200}), c.expected));
        EXPECT_TRUE(near(pixelAt({50, 50}), BLUE));
    }
}

TEST_F(SdlRendererTest, DeviceTexturesGoWithTheirTextures) {
    renderer_->beginFrame();
    {
        RefPtr<Texture> texture = Texture::create(plainPicture(RED));
        AutoreleasePool::getInstance().clear();  // now the RefPtr holds the last reference
        QuadCommand command = quad({0, 0}, texture.get());
        renderer_->drawQuad(command);
        renderer_->drawQuad(command);
        command.gray = true;
        renderer_->drawQuad(command);
        // The two plain draws share one device texture; the gray draw needs a second one.
        EXPECT_EQ(renderer_->deviceTextureCount(), 2u);
    }
    // No draw or new frame comes between, so the end of the Texture itself must release both.
    EXPECT_EQ(renderer_->deviceTextureCount(), 0u);
}

TEST_F(SdlRendererTest, SolidQuadsAndTrianglesFollowTheirTransform) {
    renderer_->beginFrame();
    QuadCommand diamond = quad({0, 0}, nullptr, RED);
    diamond.transform = translation({400, 300}) * AffineTransform{0.7071f, -0.7071f, 0.7071f, 0.7071f, 0, 0};
    renderer_->drawQuad(diamond);  // a square turned 45 degrees, its corner at (400, 300)
    // The middle of the diamond: 400 + 200 * 0.7071 = 541, level with its left corner.
    EXPECT_TRUE(near(pixelAt({541, 300}), RED));
    EXPECT_TRUE(near(pixelAt({420, 300}), RED));
    EXPECT_TRUE(near(pixelAt({420, 420}), BLACK));  // inside the bounding box, outside the square
    renderer_->drawTriangles({{{100, 600}, GREEN}, {{300, 600}, GREEN}, {{100, 800}, GREEN}});
    // The slanted side runs along x + y = 900: 150 + 650 lies inside, 280 + 780 beyond it.
    EXPECT_TRUE(near(pixelAt({150, 650}), GREEN));
    EXPECT_TRUE(near(pixelAt({280, 780}), BLACK));
}

TEST_F(SdlRendererTest, NestedClipsIntersectAndPopRestores) {
    renderer_->beginFrame();
    renderer_->pushClip({100, 100, 300, 300});
    renderer_->pushClip({300, 300, 300, 300});
    fillScreen(RED);  // only (300..400)^2
    renderer_->popClip();
    fillScreen({0, 255, 0, 128});  // the outer clip again
    renderer_->popClip();
    // The second fill lies over the first: red keeps 255 * 127 / 255 = 127 and green adds 128. At
    // (200, 200) there is only black beneath, and (500, 500) lies in the inner clip but not in the
    // outer.
    EXPECT_TRUE(near(pixelAt({350, 350}), {127, 128, 0, 255}));
    EXPECT_TRUE(near(pixelAt({200, 200}), {0, 128, 0, 255}));
    EXPECT_TRUE(near(pixelAt({500, 500}), BLACK));
    EXPECT_TRUE(near(pixelAt({50, 50}), BLACK));
}

TEST_F(SdlRendererTest, DisjointClipsHideEverything) {
    renderer_->beginFrame();
    renderer_->pushClip({0, 0, 100, 100});
    renderer_->pushClip({500, 500, 100, 100});
    // The intersection is empty, which must hide everything and not be taken for "no clip". Quads
    // and triangles are both tried, as they are separate calls.
    fillScreen(RED);
    renderer_->drawTriangles({{{0, 0}, RED}, {{768, 0}, RED}, {{0, 1024}, RED}});
    renderer_->popClip();
    renderer_->popClip();
    EXPECT_TRUE(near(pixelAt({550, 550}), BLACK));
    EXPECT_TRUE(near(pixelAt({50, 50}), BLACK));
    EXPECT_TRUE(near(pixelAt({300, 300}), BLACK));
}

TEST_F(SdlRendererTest, QuadsSharingAnEdgeAtFractionalPointsLeaveNoSeam) {
    RefPtr<Texture> red = Texture::create(plainPicture(RED));
    RefPtr<Texture> green = Texture::create(plainPicture(GREEN));
    for (const bool textured : {true, false}) {
        SCOPED_TRACE(textured ? "textured" : "solid");
        renderer_->beginFrame();
        // The left quad ends, and the right one starts, at x = 151.25.
        QuadCommand left = quad({100.75f, 300}, textured ? red.get() : nullptr, RED);
        left.size = {50.5f, 40};
        QuadCommand right = quad({151.25f, 300}, textured ? green.get() : nullptr, GREEN);
        right.size = {50, 40};
        renderer_->drawQuad(left);
        renderer_->drawQuad(right);
        // Either colour will do at the joint, so the check asks only that no pixel from 149 to 153
        // shows the background.
        for (float x = 149; x <= 153; ++x) EXPECT_FALSE(near(pixelAt({x, 320}), BLACK)) << "pixel " << x;
    }
}
