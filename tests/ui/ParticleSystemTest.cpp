/*
 * Plays particle bursts from property lists written at test time and checks how many particles
 * live, what is drawn and when the burst ends. The fixture writes a good picture and list and
 * starts a scene; a test adds a burst to it and steps the Director at a fixed 1/30 s, so frame
 * counts stand for exact times. Random values come from a shared generator, which is seeded where
 * results must repeat and unseeded afterwards. The later tests feed in missing files and extreme
 * numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/nodes/ParticleSystem.h"
#include "tests/media/MediaFixture.h"
#include "tests/support/RecordingRenderer.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 30;

// Emission lasts 0.2 s and a life runs from 0.3 to 0.7 s, so the burst is over by 0.9 s. The frame
// counts in the tests rest on these numbers. The picture is named relative to the list's own
// folder.
ValueMap starBurst() {
    return {{"texture", "star.png"},     {"count", 12},        {"duration", 0.2f},    {"life", 0.5f},
            {"lifeVariance", 0.2f},      {"speed", 120.0f},     {"speedVariance", 40.0f}, {"angle", 90.0f},
            {"angleVariance", 60.0f},    {"gravityY", -200.0f}, {"startSize", 24.0f},  {"endSize", 4.0f},
            {"startColor", ValueVector{1.0f, 1.0f, 0.5f, 1.0f}},
            {"endColor", ValueVector{1.0f, 0.5f, 0.0f, 0.0f}},    {"additive", true}};
}

class ParticleSystemTest : public MediaFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, as the files written next go into the asset folder it
        // provides.
        MediaFixture::SetUp();
        writePng("particle/star.png", marked(32, 32, {255, 255, 255, 255}));
        writePlist("particle/star.plist", Value(starBurst()));
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        // Drops the seed so that it does not reach into later tests.
        Random::unseed();
        MediaFixture::TearDown();
    }

    // Runs and draws that many frames; gives every quad drawn.
    std::vector<QuadCommand> play(int frames) {
        std::vector<QuadCommand> drawn;
        Director::getInstance()->setRenderer(&renderer);
        for (int i = 0; i < frames; ++i) {
            Director::getInstance()->mainLoop(FRAME);
            // The recorder keeps adding quads over the frames, so they are copied and then
            // cleared. Otherwise earlier frames would be counted again.
            drawn.insert(drawn.end(), renderer.quads.begin(), renderer.quads.end());
            renderer.quads.clear();
        }
        Director::getInstance()->setRenderer(nullptr);
        return drawn;
    }

    Scene* scene = nullptr;
    RecordingRenderer renderer;
};

}  // namespace

TEST_F(ParticleSystemTest, BurstEmitsItsCountThenRemovesItself) {
    Random::seed(7);
    ParticleSystem* burst = ParticleSystem::create("particle/star.plist");
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(100, 100);
    scene->addChild(burst);
    // The scene lets go of the burst when it removes itself. This reference keeps it alive for the
    // checks at the end.
    RefPtr<ParticleSystem> held(burst);

    size_t most = 0;
    Director::getInstance()->setRenderer(&renderer);
    // Ten frames are a third of a second. The last particle is out by 0.2 s and none dies before
    // 0.3 s, so all 12 are alive together at some point.
    for (int i = 0; i < 10; ++i) {
        Director::getInstance()->mainLoop(FRAME);
        most = std::max(most, burst->getParticleCount());
    }
    EXPECT_EQ(most, 12u);
    ASSERT_FALSE(renderer.quads.empty());
    const QuadCommand& quad = renderer.quads.back();
    EXPECT_EQ(quad.blend, BlendMode::Additive);
    EXPECT_EQ(quad.texture, burst->getTexture());
    // Around its position: no faster than 160 points a second for a third of a second.
    EXPECT_NEAR(quad.transform.apply({quad.size.width / 2, 0}).x, 100, 160.0f / 3);

    // With the first ten frames this makes 40, or 1.33 s, well past the 0.9 s limit.
    for (int i = 0; i < 30; ++i) Director::getInstance()->mainLoop(FRAME);  // 0.2 s + at most 0.7 s of life
    Director::getInstance()->setRenderer(nullptr);
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(burst->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, SeededBurstsRepeatAndResetStartsAgain) {
    std::vector<std::vector<QuadCommand>> runs;
    for (int run = 0; run < 2; ++run) {
        // Seeded again for each run. Without that, the second burst would go on from where the
        // first left the generator.
        Random::seed(42);
        ParticleSystem* burst = ParticleSystem::create("particle/star.plist");
        scene->addChild(burst);
        runs.push_back(play(12));
        EXPECT_EQ(burst->getParent(), scene);  // not asked to remove itself
        // Taken out by hand so that the second run records its own quads and none from the first
        // burst.
        burst->removeFromParent();
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    ASSERT_FALSE(runs[0].empty());
    for (size_t i = 0; i < runs[0].size(); ++i) {
        EXPECT_EQ(runs[0][i].transform.tx, runs[1][i].transform.tx);
        EXPECT_EQ(runs[0][i].transform.ty, runs[1][i].transform.ty);
        EXPECT_EQ(runs[0][i].size, runs[1][i].size);
        EXPECT_EQ(runs[0][i].color, runs[1][i].color);
    }

    ParticleSystem* burst = ParticleSystem::create("particle/star.plist");
    scene->addChild(burst);
    // 40 frames, 1.33 s, outlast the burst, so the reset below starts from a finished system.
    play(40);
    EXPECT_FALSE(burst->isActive());
    burst->resetSystem();
    // 0.1 s is less than both the emission time and the shortest life, so the restarted burst must
    // still be active with particles in it.
    play(3);
    EXPECT_TRUE(burst->isActive());
    EXPECT_GT(burst->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, UnreadableListOrPictureGivesAnEmptyBurstThatEndsAtOnce) {
    ValueMap noPicture = starBurst();
    noPicture["texture"] = "particle/none.png";
    writePlist("particle/broken.plist", Value(noPicture));
    for (const char* file : {"particle/missing.plist", "particle/broken.plist"}) {
        SCOPED_TRACE(file);
        LogCapture log;
        // Held here because the burst removes itself within the two frames, and its parent is read
        // after that.
        RefPtr<ParticleSystem> burst(ParticleSystem::create(file));
        ASSERT_TRUE(burst);
        burst->setAutoRemoveOnFinish(true);
        scene->addChild(burst.get());
        EXPECT_TRUE(play(2).empty());
        EXPECT_EQ(burst->getParent(), nullptr);
        EXPECT_FALSE(log.lines().empty());
    }
}

TEST_F(ParticleSystemTest, OutlandishNumbersGiveABoundedBurstThatEnds) {
    // A case changes a few settings of the good list, and `most` is the exact peak expected.
    // Counts above the limit are cut to MAX_COUNT, a negative one gives 0, and a life that is not
    // a number still emits its 12. A picture given by its full path is refused, so nothing is
    // emitted even though the file exists.
    const struct {
        const char* name;
        ValueMap changes;
        size_t most;
    } cases[] = {
        {"a huge count", {{"count", 100000}, {"duration", 0.0f}}, ParticleSystem::MAX_COUNT},
        {"a count beyond any int", {{"count", 1e12f}}, ParticleSystem::MAX_COUNT},
        {"a negative count", {{"count", -5}}, 0},
        {"a duration next to nothing", {{"count", 30}, {"duration", 1e-30f}}, 30},
        {"a life that is no number", {{"life", NAN}}, 12},
        {"a picture by its full path", {{"texture", assets / "particle/star.png"}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ValueMap settings = starBurst();
        for (const auto& [key, value] : c.changes) settings[key] = value;
        // The same file is overwritten for each case, so the test relies on create() reading the
        // list afresh.
        writePlist("particle/odd.plist", Value(settings));
        RefPtr<ParticleSystem> burst(ParticleSystem::create("particle/odd.plist"));
        scene->addChild(burst.get());
        size_t most = 0;
        // 90 frames are 3 s, far beyond the 0.9 s of a normal burst, so one still active
        // afterwards has failed to end.
        for (int i = 0; i < 90; ++i) {
            Director::getInstance()->mainLoop(FRAME);
            most = std::max(most, burst->getParticleCount());
        }
        // Equality, not an upper bound: a huge count has to reach the limit as well as stay within
        // it.
        EXPECT_EQ(most, c.most);
        EXPECT_FALSE(burst->isActive());
        burst->removeFromParent();
    }
}
