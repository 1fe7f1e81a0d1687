/*
 * Loads pictures and atlases from files that the tests write themselves, and checks what the
 * shared texture cache hands back. The plain tests cover one texture per file, an atlas opened
 * with its key, and the release of textures that nothing else holds. The parameterised suite runs
 * one test body over a table of loads that must fail, each with a null result and a single log
 * line.
 */
#include "engine/core/Log.h"
#include "engine/media/TextureCache.h"
#include "tests/media/MediaFixture.h"

using namespace engine;

namespace {
class TextureCacheTest : public MediaFixture {};
}  // namespace

TEST_F(TextureCacheTest, LoadsAFileOnceAndSharesIt) {
    writePng("a.png", MediaFixture::marked(5, 3, {9, 8, 7, 255}));
    TextureCache* cache = TextureCache::getInstance();
    EXPECT_EQ(cache->getTextureForKey("a.png"), nullptr);
    Texture* texture = cache->addImage("a.png");
    ASSERT_NE(texture, nullptr);
    // (4, 2) is the last column and row of the 5 x 3 picture, so the mark is found only if the
    // whole picture was read in the right order.
    EXPECT_EQ(texture->getImage().at(4, 2), Color4B(9, 8, 7, 255));
    EXPECT_EQ(cache->addImage("a.png"), texture);
    EXPECT_EQ(cache->addImage(assets.path() + "a.png"), texture);  // the same file by its full path
    EXPECT_EQ(cache->getTextureForKey("a.png"), texture);
    cache->removeTextureForKey("a.png");
    EXPECT_EQ(cache->getTextureForKey("a.png"), nullptr);
}

TEST_F(TextureCacheTest, AtlasOpensWithTheKeyGiven) {
    writeAtlas("tp/blocks0.pvr.ccz", MediaFixture::marked(6, 4, {0, 200, 0, 255}));
    setTestKey();
    Texture* texture = TextureCache::getInstance()->addImage("tp/blocks0.pvr.ccz");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getImage().pixels, MediaFixture::marked(6, 4, {0, 200, 0, 255}).pixels);
}

TEST_F(TextureCacheTest, DropsOnlyTexturesNothingElseHolds) {
    writePng("kept.png", MediaFixture::marked(2, 2, {}));
    writePng("dropped.png", MediaFixture::marked(2, 2, {}));
    TextureCache* cache = TextureCache::getInstance();
    // The RefPtr is the outside holder that must keep kept.png in the cache; the result for
    // dropped.png is deliberately not kept.
    RefPtr<Texture> held = cache->addImage("kept.png");
    cache->addImage("dropped.png");
    // The pool is emptied first, so that no reference still waiting in it can count as a holder of
    // dropped.png.
    AutoreleasePool::getInstance().clear();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("kept.png"), held.get());
    EXPECT_EQ(cache->getTextureForKey("dropped.png"), nullptr);
}

// One load that must fail. `prepare` sets up the asset folder and the key, `file` is the path
// asked for, and `reason` is a piece of text the log line must contain.
struct UnloadableFile {
    const char* name;
    std::function<void(const MediaFixture&)> prepare;
    const char* file;
    const char* reason;
};

class TextureCacheRefuses : public TextureCacheTest, public testing::WithParamInterface<UnloadableFile> {};

TEST_P(TextureCacheRefuses, WithOneClearLineAndNoTexture) {
    // The key is set before `prepare` runs, so that a case can take it away again, as NoKeySet
    // does.
    setTestKey();
    GetParam().prepare(*this);
    // Capture starts after the preparation, so the count of one line covers the load alone.
    LogCapture log;
    EXPECT_EQ(TextureCache::getInstance()->addImage(GetParam().file), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string& line = log.lines()[0];
    EXPECT_NE(line.find(std::string("\"") + GetParam().file + "\""), std::string::npos) << line;
    EXPECT_NE(line.find(GetParam().reason), std::string::npos) << line;
}

// The last argument makes each case's name the end of its test name, such as
// WithOneClearLineAndNoTexture/Missing. GoogleTest needs these names to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextureCacheRefuses,
    testing::Values(
        UnloadableFile{"Missing", [](const MediaFixture&) {}, "none.png", "not found"},
        UnloadableFile{"NotAPicture",
                       [](const MediaFixture& f) { f.assets.write("bad.png", "text, not PNG"); }, "bad.png",
                       "not a PNG picture"},
        UnloadableFile{"NoKeySet",
                       [](const MediaFixture& f) {
                           // The atlas is written before the key is cleared, so the load finds its
                           // file and lacks just the key.
                           f.writeAtlas("tp/a.pvr.ccz", MediaFixture::marked(4, 4, {}));
                           AtlasKey::clear();
                       },
                       "tp/a.pvr.ccz", "no atlas key set"},
        UnloadableFile{"WrongKey",
                       [](const MediaFixture& f) {
                           f.writeAtlas("tp/b.pvr.ccz", MediaFixture::marked(4, 4, {}),
                                        AtlasKey::fromParts(1, 2, 3, 4));
                       },
                       "tp/b.pvr.ccz", "wrong atlas key"},
        UnloadableFile{"EmptyAtlas", [](const MediaFixture& f) { f.assets.write("tp/c.pvr.ccz", ""); },
                       "tp/c.pvr.ccz", "truncated"},
        UnloadableFile{"OtherFileNamedAsAtlas",
                       [](const MediaFixture& f) { f.assets.write("tp/d.pvr.ccz", std::string(100, 'x')); },
                       "tp/d.pvr.ccz", "not an atlas container"}),
    [](const auto& info) { return std::string(info.param.name); });
