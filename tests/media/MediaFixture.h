/*
 * Gives media tests a private asset folder and resets the engine's global objects around each
 * test. SetUp makes that folder the only search path, the write helpers fill it, and TearDown
 * destroys the caches so that no frame or texture reaches the next test. A test calls setTestKey
 * itself, before it loads a sealed atlas. A derived fixture with its own SetUp has to call this
 * one first.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Plist.h"
#include "engine/media/AtlasContainer.h"
#include "engine/media/ImageCodec.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"
#include "tests/support/TempFolder.h"

// An asset folder of its own, empty caches and no atlas key at the start of every test.
class MediaFixture : public testing::Test {
public:
    static constexpr uint32_t KEY[4] = {0x01234567u, 0x89abcdefu, 0x0badf00du, 0xcafe1234u};

protected:
    void SetUp() override {
        engine::AtlasKey::clear();
        engine::FileUtils::getInstance()->setSearchPaths({assets.path()});
    }
    void TearDown() override {
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::Director::reset();
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::AtlasKey::clear();
    }

public:
    static engine::AtlasKey::Bytes testKey() {
        return engine::AtlasKey::fromParts(KEY[0], KEY[1], KEY[2], KEY[3]);
    }
    static void setTestKey() { engine::AtlasKey::set(KEY[0], KEY[1], KEY[2], KEY[3]); }

    // A picture of one colour with a marker pixel at its top left corner.
    static engine::Image marked(int w, int h, engine::Color4B color) {
        engine::Image image(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) image.set(x, y, color);
        }
        image.set(0, 0, {1, 2, 3, 255});
        return image;
    }
    void writePng(const std::string& name, const engine::Image& image) const {
        // writeImage chooses the format by the extension, so the name must end in .png to get a
        // PNG.
        ASSERT_TRUE(engine::writeImage(image, assets.write(name, "")));
    }
    void writeAtlas(const std::string& name, const engine::Image& image,
                    const engine::AtlasKey::Bytes& key = testKey()) const {
        // Seals with the argument and not with the engine's current key, so the file can be
        // written before setTestKey or under another key.
        const auto bytes = engine::AtlasContainer::seal(image, key);
        assets.write(name, std::string(bytes.begin(), bytes.end()));
    }
    void writePlist(const std::string& name, const engine::Value& root) const {
        assets.write(name, engine::plist::toXml(root));
    }

    TempFolder assets;
};
