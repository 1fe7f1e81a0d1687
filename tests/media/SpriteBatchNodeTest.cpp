/*
 * Checks that a batch node shares its texture with the cache and draws its children by z-order.
 * The test writes a sealed atlas, sets the key, builds the batch and inspects the quads that
 * reached a recording renderer.
 */
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "tests/media/MediaFixture.h"
#include "tests/support/RecordingRenderer.h"

using namespace engine;

namespace {
class SpriteBatchNodeTest : public MediaFixture {};
}  // namespace

TEST_F(SpriteBatchNodeTest, DrawsItsSpritesOfTheSharedTextureInZOrder) {
    writeAtlas("tp/blocks1.pvr.ccz", marked(16, 16, {}));
    setTestKey();
    SpriteBatchNode* batch = SpriteBatchNode::create("tp/blocks1.pvr.ccz");
    ASSERT_NE(batch->getTexture(), nullptr);
    EXPECT_EQ(batch->getTexture(), TextureCache::getInstance()->addImage("tp/blocks1.pvr.ccz"));
    const float widths[3] = {3, 5, 7};
    // The widths tell the sprites apart: sorted by z the order is -1, 0, 2, so the quads come out
    // 5, 7 and 3 wide.
    const int zs[3] = {2, -1, 0};
    for (int i = 0; i < 3; ++i)
        batch->addChild(Sprite::createWithTexture(batch->getTexture(), {0, 0, widths[i], 4}), zs[i]);
    RecordingRenderer renderer;
    const auto& quads = renderer.draw(batch);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].size.width, 5);
    EXPECT_EQ(quads[1].size.width, 7);
    EXPECT_EQ(quads[2].size.width, 3);
    for (const auto& quad : quads) EXPECT_EQ(quad.texture, batch->getTexture());
    ValueMap dump;
    batch->addDumpProperties(dump);
    EXPECT_EQ(dump["picture"].asString(), "tp/blocks1.pvr.ccz");
}
