// The shipped font and particle read through the engine, as the game's windows and result
// screen use them.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/media/FontRasterizer.h"
#include "engine/media/TextureCache.h"
#include "engine/nodes/ParticleSystem.h"
#include "tests/assets/BuiltAssets.h"

using namespace engine;

namespace {

class ShippedMedia : public ::testing::Test {
protected:
    void SetUp() override { FileUtils::getInstance()->setSearchPaths({built_assets::folder().string()}); }
    void TearDown() override {
        TextureCache::destroyInstance();
        Director::reset();
        FileUtils::getInstance()->setSearchPaths({});
    }
};

}  // namespace

TEST_F(ShippedMedia, FontDrawsJapaneseGlyphsNotPlaceholders) {
    const std::string file = FileUtils::getInstance()->fullPathForFilename("fonts/GenShinGothic-Medium.ttf");
    ASSERT_FALSE(file.empty());
    const FontFace face{file, 34, 0};
    auto rasterizer = createSystemFontRasterizer();
    ASSERT_TRUE(rasterizer->metrics(face).has_value());
    // A font without Japanese draws every character as the same missing-glyph box.
    const Image station = rasterizer->render(face, "駅");
    const Image missing = rasterizer->render(face, "\xf4\x8f\xbf\xbd");  // U+10FFFD, in no font
    ASSERT_FALSE(station.empty());
    EXPECT_NE(station.pixels, missing.pixels);
    EXPECT_NE(rasterizer->render(face, "山").pixels, rasterizer->render(face, "手").pixels);
}

TEST_F(ShippedMedia, StarBurstReadsItsListAndPicture) {
    LogCapture log;
    ParticleSystem* burst = ParticleSystem::create("particle/star.plist");
    ASSERT_NE(burst, nullptr);
    EXPECT_NE(burst->getTexture(), nullptr) << "particle/star.png beside the list";
    burst->update(0.1f);
    EXPECT_GT(burst->getParticleCount(), 0u);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}
