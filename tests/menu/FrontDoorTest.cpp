/*
 * Follows the way from launch through the splash and the loading screen to the title, checking
 * when each appears, what it shows and what holds it back or skips it. The fixture launches the
 * game before each test; a test then advances simulated time and reads the top layer, or puts a
 * loading screen up directly to look at its contents. Random seeds choose the loading screen's
 * line, station and passenger, so those tests go through many seeds. Launching again clears the
 * game's state and the record of awaited files, so anything a test sets up must come after the
 * launch it is meant for.
 */
#include <set>

#include "engine/core/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "game/menu/LoadingScene.h"
#include "game/menu/TitleScene.h"
#include "game/session/FileGroup.h"
#include "game/session/SceneRouter.h"
#include "tests/menu/FrontDoorFixture.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

class FrontDoorTest : public FrontDoorFixture {
protected:
    // The moments something first showed, in seconds since launch.
    struct Timeline {
        // A negative time means the moment has not been seen. Each is set once, on the first frame
        // that shows it.
        float splash = -1, loading = -1, title = -1, buttons = -1;
        std::vector<std::pair<float, std::string>> percentages;
    };

    // Steps one frame at a time and notes changes until the title's button menu, tag 17, exists.
    Timeline watchUntilButtons() {
        Timeline seen;
        // The limit of 450 frames, 15 s, ends the loop if the buttons never come; their time then
        // stays -1 and the caller's checks fail instead of the test hanging.
        for (int frames = 1; seen.buttons < 0 && frames < 30 * 15; ++frames) {
            frame();
            const float t = frames * FRAME;
            const std::string now = screen();
            if (now == "SplashScene" && seen.splash < 0) seen.splash = t;
            if (now == "LoadingScene" && seen.loading < 0) seen.loading = t;
            if (now == "TitleScene" && seen.title < 0) seen.title = t;
            if (auto* label = topLayer()->getChildByTag(2) ? percentage() : nullptr) {
                // Only a changed reading is stored, so each entry holds the time its text first
                // appeared and not one entry per frame.
                if (seen.percentages.empty() || seen.percentages.back().second != label->getString()) {
                    seen.percentages.emplace_back(t, label->getString());
                }
            }
            if (now == "TitleScene" && topLayer()->getChildByTag(17)) seen.buttons = t;
        }
        return seen;
    }
    // Null on a layer without the loading header or its number, so it can be called on whatever
    // screen is up.
    Label* percentage() const {
        Node* header = topLayer()->getChildByTag(2);
        return header ? header->getChildByName<Label>("LoadTimerNum") : nullptr;
    }
    // Reads the stage file through the game's own search paths, so the names match what the
    // running launch can find, including a test's own data folder.
    static std::vector<std::string> stationNames(int line) {
        std::vector<std::string> names;
        for (const Value& v :
             FileUtils::getInstance()->getValueVectorFromFile(LoadingScene::getStageFilename(line)))
            names.push_back(v.asValueMap().at("name").asString());
        return names;
    }
};

// One frame at 30 per second, with 1% on top so that rounding of the summed times cannot fail a
// check that is exactly one frame off.
constexpr float ONE_FRAME = 1.01f / 30;

TEST_F(FrontDoorTest, ABareStartRunsSplashLoadingAndTitleOnTheirTimeline) {
    // The launch already ran the first frame.
    const Timeline seen = watchUntilButtons();
    EXPECT_LE(seen.splash, ONE_FRAME);
    EXPECT_NEAR(seen.loading, 1.5f, ONE_FRAME);
    const std::vector<std::string> readings = {"0", "20", "40", "60", "80", "100"};
    ASSERT_EQ(seen.percentages.size(), readings.size());
    for (size_t k = 0; k < readings.size(); ++k) {
        EXPECT_EQ(seen.percentages[k].second, readings[k]);
        if (k > 0) {
            // Readings come a second apart: "40" is entry 2, so with loading at 1.5 s it is due at
            // 3.5 s.
            EXPECT_NEAR(seen.percentages[k].first, seen.loading + k, ONE_FRAME) << readings[k];
        }
    }
    // Loading at 1.5 s puts the title at 7.5 s and its buttons at 9.5 s.
    EXPECT_NEAR(seen.title, seen.loading + 6, ONE_FRAME);
    EXPECT_NEAR(seen.buttons, seen.title + 2, ONE_FRAME);
    EXPECT_EQ(DataManager::getInstance()->getCurScene(), LOADING) << "the title records itself only at 2.5 s";
    // The buttons came 2 s into the title, so another 0.5 s reaches the 2.5 s at which it records
    // itself.
    run(0.5f);
    EXPECT_EQ(DataManager::getInstance()->getCurScene(), TITLE);
    EXPECT_FALSE(hostWasCalled("showInterstitialAdMob()"))
        << "no interstitial when coming from the loading screen";
}

// From the second launch on a tap skips the splash and the loading screen, and the title's
// buttons stand from its first frame; a new player sees the whole timeline.
TEST_F(FrontDoorTest, TheSplashAndTheLoadingSkipOnATapFromTheSecondLaunchOnly) {
    for (const Player player : {Player::NEW, Player::RETURNING}) {
        const bool returning = player == Player::RETURNING;
        SCOPED_TRACE(returning ? "returning" : "new");
        launch({768, 1024}, {}, "", player);
        run(0.3f);
        tapAt({384, 512});
        run(0.1f);
        EXPECT_EQ(screen(), returning ? "LoadingScene" : "SplashScene");
        // A returning player has been on the loading screen since the tap. A new one is only about
        // 0.4 s into the splash and needs the longer run to pass its end at 1.5 s.
        run(returning ? 0.6f : 1.2f);
        ASSERT_EQ(screen(), "LoadingScene");
        run(0.5f);
        tapAt({384, 300});
        run(0.1f);
        EXPECT_EQ(screen(), returning ? "TitleScene" : "LoadingScene");
        // For a new player the tap on the loading screen changed nothing, and the title is still
        // seconds away.
        if (!returning) continue;
        const Node* doorL = topLayer()->getChildByTag(TitleScene::TAG_DOOR_L);
        const float closed = doorL->getPositionX();
        const Node* menu = topLayer()->getChildByTag(TitleScene::TAG_MENU);
        ASSERT_NE(menu, nullptr) << "the buttons from the title's first frame";
        EXPECT_EQ(menu->getOpacity(), 255);
        EXPECT_TRUE(tap("TitleScene/#17/SettingBtn")) << "and they answer";
        EXPECT_NE(topLayer()->getChildByTag(TitleScene::TAG_SETTING_WINDOW), nullptr);
        // The settings window is open by now, and it must not stop the doors from moving.
        run(1.6f);
        EXPECT_LT(doorL->getPositionX(), closed) << "the doors open behind them";
    }
}

TEST_F(FrontDoorTest, ThePercentageRidesTheEndOfTheBar) {
    show(LoadingScene::createScene());
    Node* header = topLayer()->getChildByTag(2);
    auto* bar = header->getChildByName<ProgressTimer>("LoadTimer");
    Label* label = percentage();
    // The first reading, 20, comes one second in. Each pass below lasts 0.3 + 0.7 s, so it starts
    // on a new reading, and the fifth ends at 6 s, when the title takes over.
    run(1);
    for (int step = 1; step <= 5; ++step) {
        EXPECT_EQ(label->getString(), std::to_string(step * 20));
        // The number changes at once while the bar slides after it, so the bar is read when it has
        // settled.
        run(0.3f);
        EXPECT_NEAR(bar->getPercentage(), step * 20, 0.01f);
        // At 40% the end lies two fifths of the bar's width from its left edge. Bar and label
        // share the header as parent, so their positions compare directly.
        const float barEnd = bar->getPositionX() + bar->getContentSize().width * bar->getPercentage() / 100;
        EXPECT_NEAR(label->getBoundingBox().getMaxX(), barEnd, 0.5f) << step;
        run(0.7f);
    }
    EXPECT_EQ(screen(), "TitleScene") << "the title comes whether or not a banner arrived";
    EXPECT_TRUE(hostWasCalled("showBannerAdMob()"));
}

TEST_F(FrontDoorTest, TheStationBelongsToTheHeadersLineAndTheTextToThePassenger) {
    const ValueVector blocks = FileUtils::getInstance()->getValueVectorFromFile("data/blocks.plist");
    std::set<int> lines;
    // Forty seeds are enough for all four lines to turn up, which the last check of the test
    // requires.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Random::seed(seed);
        show(LoadingScene::createScene());
        Node* header = topLayer()->getChildByTag(2);
        const std::string picture = static_cast<Sprite*>(header)->getPictureName();
        const int line = picture[picture.size() - 5] - '0';
        lines.insert(line);
        const std::vector<std::string> names = stationNames(line);
        const auto* name = header->getChildByName<Label>("StationName");
        ASSERT_NE(name, nullptr);
        EXPECT_NE(std::find(names.begin(), names.end(), name->getString()), names.end()) << picture;

        const auto* text = find<Label>("LoadingScene/#0/DescFrame/BlockText");
        const auto* passenger = find<Sprite>("LoadingScene/#0/Block");
        ASSERT_TRUE(text && passenger);
        const auto described = std::find(std::begin(LoadingScene::BLOCK_TEXT),
                                         std::end(LoadingScene::BLOCK_TEXT), text->getString());
        ASSERT_NE(described, std::end(LoadingScene::BLOCK_TEXT));
        // Description and catalogue entry are paired by index alone, so the text's place in
        // BLOCK_TEXT must lead to the picture shown beside it.
        const size_t index = described - std::begin(LoadingScene::BLOCK_TEXT);
        EXPECT_EQ(passenger->getPictureName(), blocks.at(index).asValueMap().at("image_filename").asString());
        EXPECT_FALSE(passenger->isPictureMissing());
    }
    EXPECT_EQ(lines.size(), 4u);
}

// Data that breaks the tables' sizes: a catalogue longer than the descriptions, stage
// files shorter than their lines, one with no station at all.
TEST_F(FrontDoorTest, OnlyEntriesThatExistAreShown) {
    TempFolder data;
    std::string catalogue = "<plist><array>";
    for (int k = 0; k < 40; ++k) {
        // The first 28 entries get pictures p0 to p27 and the other twelve share the name "extra",
        // so showing an entry beyond the descriptions is recognised by its picture.
        const std::string frame = k < 28 ? "p" + std::to_string(k) : "extra";
        catalogue += "<dict><key>image_filename</key><string>" + frame + "</string></dict>";
    }
    data.write("data/blocks.plist", catalogue + "</array></plist>");
    const auto station = [](const std::string& name) {
        return "<dict><key>name</key><string>" + name + " 駅</string><key>name_en</key><string>" + name +
               "</string><key>width</key><integer>4</integer><key>height</key><integer>3</integer>"
               "<key>time_limit</key><integer>60</integer><key>block_table</key><array><integer>0</integer>"
               "</array><key>clear_conditions</key><array><dict><key>condtions_type</key><integer>0</integer>"
               "<key>score</key><integer>100</integer></dict></array><key>achievement</key><array/></dict>";
    };
    const std::string two = "<plist><array>" + station("A") + station("B") + "</array></plist>";
    for (int line = 0; line < 3; ++line) data.write(LoadingScene::getStageFilename(line), two);
    data.write(LoadingScene::getStageFilename(3), "<plist><array/></plist>");
    // The folder passed here is searched before the built assets, so these files replace the
    // shipped ones of the same name.
    launch(
        {768, 1024}, [] { return LoadingScene::createScene(); }, data.path());

    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Random::seed(seed);
        show(LoadingScene::createScene());
        Node* header = topLayer()->getChildByTag(2);
        const std::string picture = static_cast<Sprite*>(header)->getPictureName();
        const auto* name = header->getChildByName<Label>("StationName");
        if (picture == "pzl_header/hdr_bg03.jpg") {
            EXPECT_EQ(name, nullptr);
        } else {
            ASSERT_NE(name, nullptr);
            EXPECT_TRUE(name->getString() == "A 駅" || name->getString() == "B 駅") << name->getString();
        }
        const auto* passenger = find<Sprite>("LoadingScene/#0/Block");
        ASSERT_NE(passenger, nullptr);
        EXPECT_NE(passenger->getPictureName(), "extra");
    }
    // Missing stations must not stall the bar either; 6.1 s is just past the loading screen's 6 s.
    run(6.1f);
    EXPECT_EQ(screen(), "TitleScene");
}

}  // namespace

TEST_F(FrontDoorTest, FilesOnTheirWayHoldTheSplashTheBarShortOfFullAndTheScreensAfterTheTitle) {
    for (const char* group : {FileGroup::LOADING, FileGroup::TITLE, FileGroup::PLAY})
        ShippedFiles::expect(group);
    // Twice the splash's usual 1.5 s, so only the awaited files can be keeping it up.
    run(3);
    EXPECT_EQ(screen(), "SplashScene") << "the splash stays while the loading screen's files stream in";
    ShippedFiles::arrive(FileGroup::LOADING);
    run(0.6f);
    EXPECT_EQ(screen(), "LoadingScene");
    // Longer than the 6 s loading normally takes. The bar stops at 80, one step short of full,
    // since 100 would announce a title that cannot be shown yet.
    run(8);
    ASSERT_EQ(screen(), "LoadingScene") << "the bar waits for the title's files";
    EXPECT_EQ(percentage()->getString(), "80");
    ShippedFiles::arrive(FileGroup::TITLE);
    // Once the files are in, the remaining steps keep their pace: a second to reach 100 and
    // another to the title.
    run(1.01f);
    EXPECT_EQ(percentage()->getString(), "100");
    run(1.01f);
    EXPECT_EQ(screen(), "TitleScene");

    // A screen after the title shows once its files land, unless another was asked for since.
    SceneRouter::go(Destination::AREA_SELECT);
    // The later request replaces the waiting one, so the stage select opens when the files land
    // and the area select never does.
    SceneRouter::go(Destination::STAGE_SELECT);
    run(1);
    EXPECT_EQ(screen(), "TitleScene");
    ShippedFiles::arrive(FileGroup::PLAY);
    run(0.5f);
    EXPECT_EQ(screen(), "StageSelectScene");
}
