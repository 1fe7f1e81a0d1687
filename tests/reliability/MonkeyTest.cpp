#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/core/FileUtils.h"
#include "engine/core/Plist.h"
#include "game/session/SceneRouter.h"
#include "tests/menu/FrontDoorFixture.h"

using namespace engine;

namespace {

// Every screen the router can show, by name; a screen not built yet is skipped.
const struct {
    const char* name;
    Destination destination;
} SCREENS[] = {
    {"loading", Destination::LOADING},
    {"title", Destination::TITLE},
    {"area select", Destination::AREA_SELECT},
    {"stage select", Destination::STAGE_SELECT},
    {"round", Destination::ROUND},
    {"training round", Destination::TRAINING_ROUND},
};

constexpr int EVENTS_PER_SCREEN = 300;

// What the player remembers, to compare before and after a reload from disk.
struct Remembered {
    int coin, tutorial;
    int cleared[4], stars[4];
    bool operator==(const Remembered&) const = default;
    static Remembered now() {
        DataManager& data = *DataManager::getInstance();
        Remembered r{data.getCoin(), data.getTutorial(), {}, {}};
        for (int area = 0; area < 4; ++area) {
            r.cleared[area] = data.getStageClearNum(area);
            r.stars[area] = data.getAchievementNum(area);
        }
        return r;
    }
};

// Seeded random play: taps, drags, the back key, trips to the background, pauses.
class MonkeyTest : public FrontDoorFixture {
protected:
    void play(std::mt19937& random) {
        std::uniform_real_distribution<float> x(0, 768), y(0, 1024);
        std::uniform_int_distribution<int> kind(0, 99), frames(0, 20);
        for (int event = 0; event < EVENTS_PER_SCREEN; ++event) {
            const int k = kind(random);
            if (k < 60) {
                driver().tap({x(random), y(random)});
            } else if (k < 85) {
                drag(random, x, y);
            } else if (k < 92) {
                driver().pressBack();
            } else if (k < 96) {
                driver().enterBackground();
                driver().advanceFrames(frames(random));
                driver().enterForeground();
            }
            driver().advanceFrames(frames(random));
        }
    }
    void drag(std::mt19937& random, std::uniform_real_distribution<float>& x,
              std::uniform_real_distribution<float>& y) {
        driver().touchDown({x(random), y(random)});
        for (int step = 0; step < 4; ++step) {
            driver().advanceFrames(1);
            driver().touchMove({x(random), y(random)});
        }
        driver().advanceFrames(1);
        driver().touchUp({x(random), y(random)});
    }

    // The files written on the way to the background read back whole, into the same progress.
    void expectSavesReadBack() {
        driver().enterBackground();
        driver().enterForeground();
        const std::string folder = driver().getWritablePath();
        for (const char* file : {"data.plist", "stage.plist"}) {
            const auto bytes = FileUtils::getInstance()->getDataFromFile(folder + file);
            ASSERT_TRUE(bytes) << file;
            const auto root = plist::parse(*bytes);
            EXPECT_TRUE(root && root->getType() == Value::Type::Map) << file;
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
        }
        const Remembered before = Remembered::now();
        DataManager::getInstance()->reset();
        DataManager::getInstance()->load();
        DataManager::getInstance()->stageLoad();
        EXPECT_TRUE(Remembered::now() == before);
    }

    // Whatever the monkey left behind, the title still answers its start button.
    void expectTheGameStillAnswers() {
        ASSERT_TRUE(SceneRouter::go(Destination::TITLE));
        run(3);
        ASSERT_TRUE(tap("TitleScene/#17/StartBtn"));
        run(1);
        EXPECT_NE(screen(), "TitleScene");
    }
};

}  // namespace

// A sanitizer that speaks ends the process, so this test also stands for "none spoke".
TEST_F(MonkeyTest, RandomPlayOnEveryScreenLeavesTheGameAnsweringAndItsSavesWhole) {
    int screens = 0;
    for (size_t i = 0; i < std::size(SCREENS); ++i) {
        const uint32_t seed = 2026 + static_cast<uint32_t>(i);
        SCOPED_TRACE(std::string(SCREENS[i].name) + ", seed " + std::to_string(seed));
        if (!SceneRouter::go(SCREENS[i].destination)) continue;
        ++screens;
        std::mt19937 random(seed);
        run(1);
        play(random);
        expectSavesReadBack();
        expectTheGameStillAnswers();
    }
    EXPECT_GE(screens, 5);
}
