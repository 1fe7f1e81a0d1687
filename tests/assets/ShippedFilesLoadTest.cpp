/*
 * Runs each path of the asset manifest through the engine loader that suits it, picked first by
 * file extension and then by folder. A loader can fail in two ways, by its return value or by
 * writing to the log, and the test counts both. The search path and atlas key are process-wide
 * state, so they are set before the first load, and the key and caches are dropped at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/SdlMixerAudioDevice.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/media/AtlasKey.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "game/play/RoundRecordText.h"
#include "tests/assets/BuiltAssets.h"

using namespace engine;

namespace {

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Opens one shipped file the way the game does; false when the engine cannot use it.
bool load(const std::string& path, AudioDevice& audio) {
    FileUtils* files = FileUtils::getInstance();
    if (endsWith(path, ".png") || endsWith(path, ".jpg") || endsWith(path, ".pvr.ccz")) {
        return TextureCache::getInstance()->addImage(path) != nullptr;
    }
    if (endsWith(path, ".mp3")) {
        const std::string full = files->fullPathForFilename(path);
        // Music and effects are preloaded through different device calls, and the folder alone
        // decides which one a file gets.
        return path.starts_with("bgm/") ? audio.preloadMusic(full) : audio.preloadEffect(full);
    }
    if (endsWith(path, ".ttf")) {
        Label* label = Label::createWithTTF("ツメコミ", path, 24);
        // A label without width means that no glyph was laid out, so it counts as a failed font.
        return label && label->getContentSize().width > 0;
    }
    // Atlas textures in this folder were already taken by the extension test above, so what
    // arrives here is read as a frame list.
    if (path.starts_with("tp/")) return SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path);
    // A particle list that cannot be read, or its picture, logs; the log is checked below.
    if (path.starts_with("particle/")) return ParticleSystem::create(path) != nullptr;
    if (path.starts_with("data/proofs/")) {
        const auto text = files->getStringFromFile(path);
        std::string error;
        return text && RoundRecordText::read(*text, error);
    }
    // Has to come after the data/proofs/ branch, since those paths share this prefix but hold
    // round records rather than lists. An empty list counts as a failure.
    if (path.starts_with("data/")) return !files->getValueVectorFromFile(path).empty();
    return files->getStringFromFile(path).has_value();
}

}  // namespace

// SDL reads the driver variable when audio is initialised, so it is set before the device opens,
// and the test needs no sound hardware.
TEST(ShippedFiles, EveryPictureFrameSoundAndTheFontLoadThroughTheEngine) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Director::getInstance();
    FileUtils::getInstance()->setSearchPaths({built_assets::folder().string() + "/"});
    AtlasKey::set(TSUMEKOMI_ATLAS_KEY0, TSUMEKOMI_ATLAS_KEY1, TSUMEKOMI_ATLAS_KEY2, TSUMEKOMI_ATLAS_KEY3);
    auto audio = SdlMixerAudioDevice::open();
    ASSERT_NE(audio, nullptr);
    LogCapture log;
    const auto paths = built_assets::manifest();
    // Without this an unreadable manifest would give an empty loop and a passing test.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) EXPECT_TRUE(load(path, *audio)) << path;
    for (const std::string& line : log.lines()) ADD_FAILURE() << "log: " << line;
    audio.reset();
    AtlasKey::clear();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    Director::reset();
}
