/*
 * Loads frame lists from plist files and checks which named frames the cache then holds. The
 * fixture writes a good list and its sealed atlas into the asset folder and sets the key, so a
 * test can start with addSpriteFramesWithFile. The second half feeds the cache a table of unusable
 * lists and expects a refusal, one matching log line and no trace of the list in the cache.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "engine/media/FrameList.h"
#include "engine/media/SpriteFrameCache.h"
#include "tests/media/MediaFixture.h"

using namespace engine;

namespace {

ValueMap rect(int x, int y, int w, int h) { return {{"x", x}, {"y", y}, {"w", w}, {"h", h}}; }

// "tp/blocks0.plist" with two frames of an 8 x 8 atlas.
class SpriteFrameCacheTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        setTestKey();
        writeAtlas("tp/blocks0.pvr.ccz", marked(8, 8, {50, 60, 70, 255}));
        // b.png ends exactly at the right edge, 5 + 3 = 8, which still counts as inside. The
        // refused frame in the table below reaches 6 + 4 = 10.
        writePlist("tp/blocks0.plist",
                   ValueMap{{"texture", "tp/blocks0.pvr.ccz"},
                            {"frames", ValueMap{{"a.png", rect(0, 0, 3, 8)}, {"b.png", rect(5, 2, 3, 4)}}}});
    }

    // Fetched anew for each test, because gtest builds one fixture object per test and TearDown
    // destroys the instance. A pointer kept longer would dangle.
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
};

}  // namespace

TEST_F(SpriteFrameCacheTest, FrameListNamesRectanglesOfOneSharedTexture) {
    ASSERT_TRUE(cache->addSpriteFramesWithFile("tp/blocks0.plist"));
    SpriteFrame* a = cache->getSpriteFrameByName("a.png");
    SpriteFrame* b = cache->getSpriteFrameByName("b.png");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getRect(), Rect(0, 0, 3, 8));
    EXPECT_EQ(b->getRect(), Rect(5, 2, 3, 4));
    EXPECT_EQ(b->getName(), "b.png");
    EXPECT_EQ(a->getTexture(), b->getTexture());
    EXPECT_EQ(a->getTexture(), TextureCache::getInstance()->getTextureForKey("tp/blocks0.pvr.ccz"));
}

TEST_F(SpriteFrameCacheTest, RemovingAListDropsOnlyItsFrames) {
    Texture* own = Texture::create(marked(2, 2, {}));
    // Added by hand, so it belongs to no list and must outlast the removal of one.
    cache->addSpriteFrame(SpriteFrame::create(own, {0, 0, 2, 2}), "mine.png");
    ASSERT_TRUE(cache->addSpriteFramesWithFile("tp/blocks0.plist"));
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("tp/blocks0.plist"));
    cache->removeSpriteFramesFromFile("tp/blocks0.plist");
    EXPECT_FALSE(cache->hasSpriteFrame("a.png"));
    EXPECT_FALSE(cache->hasSpriteFrame("b.png"));
    EXPECT_TRUE(cache->hasSpriteFrame("mine.png"));
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("tp/blocks0.plist"));
    // Loading again checks that removal left the list in a state where its frames can be brought
    // back.
    ASSERT_TRUE(cache->addSpriteFramesWithFile("tp/blocks0.plist"));
    EXPECT_TRUE(cache->hasSpriteFrame("a.png"));
}

TEST_F(SpriteFrameCacheTest, AMissingFrameIsLogged) {
    LogCapture log;
    EXPECT_EQ(cache->getSpriteFrameByName("nope.png"), nullptr);
    EXPECT_EQ(log.count("no frame named \"nope.png\""), 1);
}

struct BadFrameList {
    const char* name;
    std::string content;  // of "tp/bad.plist"; "" leaves it missing
    const char* logged;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in testing::Test a second
// time, next to the one behind SpriteFrameCacheTest.
class SpriteFrameCacheRefuses : public SpriteFrameCacheTest,
                                public testing::WithParamInterface<BadFrameList> {};

TEST_P(SpriteFrameCacheRefuses, AListItCannotUse) {
    if (!GetParam().content.empty()) assets.write("tp/bad.plist", GetParam().content);
    LogCapture log;
    EXPECT_FALSE(cache->addSpriteFramesWithFile("tp/bad.plist"));
    EXPECT_EQ(log.count(GetParam().logged), 1) << (log.lines().empty() ? "" : log.lines().back());
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("tp/bad.plist"));
    // x.png is the frame named by the table's lists that have a frames map. It must be absent even
    // where the frame itself is fine and only the texture is at fault, so a list is taken as a
    // whole or not at all.
    EXPECT_FALSE(cache->hasSpriteFrame("x.png"));
}

std::string listXml(const Value& root) { return plist::toXml(root); }

// The NaN case matters because ordering comparisons with NaN are false, so bounds tests such as x
// < 0 or x + w > 8 would let it through. A missing width has to be an error too and not be read as
// 0. The function at the end supplies the test names, which gtest requires to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteFrameCacheRefuses,
    testing::Values(
        BadFrameList{"Missing", "", "no frame list \"tp/bad.plist\""},
        BadFrameList{"NotAPlist", "<<< nothing like a plist", "bad frame list \"tp/bad.plist\""},
        BadFrameList{"NoTexture", listXml(ValueMap{{"frames", ValueMap{{"x.png", rect(0, 0, 1, 1)}}}}),
                     "no \"texture\" name"},
        BadFrameList{"FramesNotAMap",
                     listXml(ValueMap{{"texture", "tp/blocks0.pvr.ccz"}, {"frames", ValueVector{Value(1)}}}),
                     "no \"frames\" map"},
        BadFrameList{
            "FrameWithoutWidth",
            listXml(ValueMap{{"texture", "tp/blocks0.pvr.ccz"},
                             {"frames", ValueMap{{"x.png", ValueMap{{"x", 0}, {"y", 0}, {"h", 1}}}}}}),
            "frame \"x.png\""},
        BadFrameList{"FrameOfNegativeSize",
                     listXml(ValueMap{{"texture", "tp/blocks0.pvr.ccz"},
                                      {"frames", ValueMap{{"x.png", rect(0, 0, -4, 2)}}}}),
                     "frame \"x.png\""},
        BadFrameList{"FrameOutsideTheTexture",
                     listXml(ValueMap{{"texture", "tp/blocks0.pvr.ccz"},
                                      {"frames", ValueMap{{"x.png", rect(6, 0, 4, 2)}}}}),
                     "outside its texture"},
        BadFrameList{
            "FrameAtNaN",
            listXml(ValueMap{
                {"texture", "tp/blocks0.pvr.ccz"},
                {"frames", ValueMap{{"x.png", ValueMap{{"x", Value(NAN)}, {"y", 0}, {"w", 1}, {"h", 1}}}}}}),
            "frame \"x.png\""},
        BadFrameList{
            "TextureByAbsolutePath",
            listXml(ValueMap{{"texture", "/etc/passwd"}, {"frames", ValueMap{{"x.png", rect(0, 0, 1, 1)}}}}),
            "\"texture\" must name a file inside the asset folders"},
        BadFrameList{"TextureAboveTheAssets",
                     listXml(ValueMap{{"texture", "../tp/blocks0.pvr.ccz"},
                                      {"frames", ValueMap{{"x.png", rect(0, 0, 1, 1)}}}}),
                     "\"texture\" must name a file inside the asset folders"},
        BadFrameList{"TextureMissing",
                     listXml(ValueMap{{"texture", "tp/none.pvr.ccz"},
                                      {"frames", ValueMap{{"x.png", rect(0, 0, 1, 1)}}}}),
                     "\"tp/none.pvr.ccz\": file not found"}),
    [](const auto& info) { return std::string(info.param.name); });
