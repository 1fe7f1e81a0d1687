/*
 * Exercises the shop and the texts of the stage window, mostly on station 2 of area 0. A tap on an
 * item sets a flag and a cost in StageManager and changes the coins shown, while the purse in
 * DataManager stays as it is until PlayBtn pays. Cancel, or a round that cannot be built, clears
 * the flags and shows the full purse again. openWindow prepares purse and progress before the map
 * is built, and tests that loop over purses call startDriver first to begin from fresh data.
 */
#include <string>

#include "engine/core/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "game/menu/StageWindow.h"
#include "game/round/GameScene.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/TempFolder.h"

namespace {

class StageWindowTest : public MenuFixture {
protected:
    // The map of Yamanote with the window of 秋葉原 駅 (station 2) open.
    void openWindow(int coins) {
        // addCoin adds to what is there, so coins is the whole purse only when the purse starts
        // empty.
        DataManager::getInstance()->addCoin(coins);
        openUpTo(0, 2);
        DataManager::getInstance()->setCurStage(2);
        openMap(0);
        tapStation(2);
        ASSERT_NE(stageWindow(), nullptr);
    }
    // Runs no frame of its own after the tap, unlike press.
    void tapItem(const char* name) {
        ASSERT_TRUE(driver_->tapNode(std::string("StageSelectScene/#20/#27/Background/") + name));
    }
    // The window must be open: the node found is used without a null check.
    bool ticked(const char* name) const {
        return driver_->findNode(std::string("StageSelectScene/#20/#27/Background/") + name)
                   ->getChildByTag(StageWindow::TAG_TICK) != nullptr;
    }
    void press(const char* button) {
        ASSERT_TRUE(driver_->tapNode(std::string("StageSelectScene/#20/#27/PlayBtnMenu/") + button));
        frame();
    }
    // Reads the save on disk, not the purse in memory. -1 means the file has no coin entry, which
    // keeps "not saved" apart from a saved purse of 0.
    int savedCoins() const {
        const engine::ValueMap saved =
            engine::FileUtils::getInstance()->getValueMapFromFile(driver_->getWritablePath() + "data.plist");
        return saved.count("_coin") ? saved.at("_coin").asInt() : -1;
    }
    bool flags(bool time, bool score, bool rare) const {
        const StageManager* stages = StageManager::getInstance();
        return stages->getIsAddTime() == time && stages->getIsScoreUp() == score &&
               stages->getIsRareBlock() == rare;
    }
};

TEST_F(StageWindowTest, WithFourteenCoinsTheShopReservesWhatTheCoinsCoverAndNoMore) {
    openWindow(14);
    struct Step {
        const char* item;
        const char* shown;
        bool shortage;
    };
    // The steps share one window, and each starts from the state the last one left. The 残り prefix
    // appears only while something is reserved, so unticking the sole item brings back the plain
    // "14".
    const Step steps[] = {
        {"AddTimeItem", "残り 4", false},  // 10 reserved
        {"ScoreUpItem", "残り 4", true},   // 10 + 5 > 14: the coin-shortage window instead
        {"AddTimeItem", "14", false},      // untick
        {"ScoreUpItem", "残り 9", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.item);
        tapItem(step.item);
        EXPECT_EQ(coinsShown(), step.shown);
        EXPECT_EQ(smallWindow() != nullptr, step.shortage);
        if (smallWindow()) {
            run(0.3f);  // grown to full size
            ASSERT_TRUE(driver_->tapNode("StageSelectScene/#20/#68/Buttons/#-1"));
        }
        EXPECT_EQ(smallWindow(), nullptr);
    }
    EXPECT_FALSE(ticked("AddTimeItem"));
    EXPECT_TRUE(ticked("ScoreUpItem"));
    EXPECT_TRUE(flags(false, true, false));
    // The cost can be read from StageManager, the map and the scene, and all three must agree. The
    // purse still holds 14, because ticking reserves coins without taking them.
    EXPECT_EQ(StageManager::getInstance()->getItemCost(), 5);
    EXPECT_EQ(map().getCost(), 5);
    EXPECT_EQ(stageSelect()->getCost(), 5);
    EXPECT_EQ(DataManager::getInstance()->getCoin(), 14);
}

// An item the coins left cannot pay for is grey from the moment the window opens, and
// follows every tick; a ticked item is never grey. Prices: time 10, score 5, rare 20.
TEST_F(StageWindowTest, ItemsTheCoinsLeftCannotPayForAreGreyBeforeATap) {
    // With 14 coins and the time item ticked, 4 are left: too few for 5 or 20, hence ".gg". With
    // 35 coins, 20 + 10 leaves 5, which exactly pays for the score item, so an equal price is not
    // grey.
    const struct {
        int coins;
        std::vector<const char*> taps;
        const char* grey;  // time, score, rare: 'g' grey, '.' not
        const char* shown;
    } cases[] = {
        {0, {}, "ggg", "0"},
        {14, {}, "..g", "14"},
        {14, {"AddTimeItem"}, ".gg", "残り 4"},
        {14, {"AddTimeItem", "AddTimeItem"}, "..g", "14"},
        {35, {"RareBlockItem", "AddTimeItem"}, "...", "残り 5"},
        {25, {"RareBlockItem"}, "g..", "残り 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, " + std::to_string(c.taps.size()) + " taps");
        // A new driver for each case, or the coins and ticks of the case before would carry over.
        startDriver({768, 1024});
        openWindow(c.coins);
        for (const char* item : c.taps) tapItem(item);
        // Built in the order time, score, rare, to match the letters in the table.
        std::string grey;
        for (const char* item : {"AddTimeItem", "ScoreUpItem", "RareBlockItem"}) {
            const auto* picture = dynamic_cast<const engine::Sprite*>(
                driver_->findNode(std::string("StageSelectScene/#20/#27/Background/") + item));
            ASSERT_NE(picture, nullptr);
            grey += picture->isGray() ? 'g' : '.';
        }
        EXPECT_EQ(grey, c.grey);
        EXPECT_EQ(coinsShown(), c.shown);
    }
}

TEST_F(StageWindowTest, ATapOutsideEveryItemTicksNothing) {
    openWindow(50);
    engine::Node* item = driver_->findNode("StageSelectScene/#20/#27/Background/AddTimeItem");
    // The offset of 60 must stay larger than the item's reach along y and must not land on a
    // neighbour, so check it when the layout changes.
    const engine::Vec2 beside = engine::ScenarioDriver::centreOf(*item) + engine::Vec2(0, 60);
    driver_->tap(beside);
    frame();
    EXPECT_FALSE(ticked("AddTimeItem"));
    EXPECT_EQ(coinsShown(), "50");
}

TEST_F(StageWindowTest, CancelDropsTheTickedItemsAndShowsEveryCoinAgain) {
    openWindow(40);
    tapItem("AddTimeItem");
    tapItem("RareBlockItem");
    // 40 - 10 - 20 = 10 are left before the cancel.
    ASSERT_EQ(coinsShown(), "残り 10");
    press("#-1");  // cancel, the first button
    EXPECT_EQ(stageWindow(), nullptr);
    EXPECT_EQ(coinsShown(), "40");
    EXPECT_TRUE(flags(false, false, false));
    EXPECT_EQ(StageManager::getInstance()->getItemCost(), 0);
    EXPECT_EQ(DataManager::getInstance()->getCoin(), 40);
}

TEST_F(StageWindowTest, PlayPaysTheTickedItemsSavesAndStartsTheRoundWithThem) {
    openWindow(40);
    tapItem("AddTimeItem");
    tapItem("RareBlockItem");
    press("PlayBtn");
    // 40 - 10 - 20 = 10, both in memory and on disk. The flags checked below outlive the change of
    // scene, whereas cancel clears them.
    EXPECT_EQ(DataManager::getInstance()->getCoin(), 10);
    EXPECT_EQ(savedCoins(), 10);
    EXPECT_EQ(screen(), "GameScene");
    EXPECT_TRUE(flags(true, false, true));
    EXPECT_EQ(StageManager::getInstance()->getStage(), 2);
}

TEST_F(StageWindowTest, PlayWithNothingTickedTakesNothingButStillSaves) {
    openWindow(7);
    press("PlayBtn");
    EXPECT_EQ(DataManager::getInstance()->getCoin(), 7);
    // 7 and not -1: the save holds the purse although nothing was paid.
    EXPECT_EQ(savedCoins(), 7);
    EXPECT_EQ(screen(), "GameScene");
    EXPECT_TRUE(flags(false, false, false));
}

// A station whose round cannot be read costs nothing and leaves the player on the map, told so.
TEST_F(StageWindowTest, ARoundThatCannotBeBuiltCostsNothingAndSaysSo) {
    // Holds the station file that the driver started below reads, so it must last until the end of
    // the test.
    TempFolder data;
    std::string entries;
    // The entries are complete enough for the map and the window to open as usual, so the failure
    // comes only when PlayBtn asks for the round.
    for (int i = 0; i < 23; ++i) {
        // Every station reads, but its block set is not one the game has.
        entries += "<dict><key>name</key><string>駅" + std::to_string(i) +
                   " 駅</string><key>name_en</key><string>Eki</string><key>width</key><integer>4</integer>"
                   "<key>height</key><integer>3</integer><key>time_limit</key><integer>60</integer>"
                   "<key>block_table</key><array><integer>99</integer></array>"
                   "<key>clear_conditions</key><array><dict><key>condtions_type</key><integer>0</integer>"
                   "<key>score</key><integer>100</integer></dict></array><key>achievement</key><array/></dict>";
    }
    data.write("data/yamanote_stage.plist",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><array>" + entries +
                   "</array></plist>");
    // Started again after the file is written, with the temporary folder as its data source.
    startDriver({768, 1024}, data.path());
    openWindow(20);
    tapItem("AddTimeItem");
    press("PlayBtn");
    EXPECT_EQ(screen(), "StageSelectScene");
    // The ticked item had reserved 10 of the 20 coins; both the purse and the bar must be back at
    // 20.
    EXPECT_EQ(DataManager::getInstance()->getCoin(), 20);
    EXPECT_EQ(coinsShown(), "20");
    EXPECT_TRUE(flags(false, false, false));
    EXPECT_EQ(stageWindow(), nullptr);
    ASSERT_NE(smallWindow(), nullptr);
    EXPECT_TRUE(shows(smallWindow(), "駅のデータが読めません"));
    EXPECT_TRUE(driver_->log().contains("the round could not be built"));
}

TEST_F(StageWindowTest, TheWindowTellsTheStationsConditionsStarsAndBestScore) {
    // Stars count from 0, so index 1 is the second star. Star and best score are set before the
    // window opens, because its texts are made from them.
    DataManager::getInstance()->setAchievement(0, 2, 1);
    DataManager::getInstance()->setBestScore(0, 2, 1234567);
    openWindow(0);
    const engine::ValueVector combos =
        engine::FileUtils::getInstance()->getValueVectorFromFile("data/combo.plist");
    // The name comes from the game's own combo table, so renaming a combo there does not break
    // this test.
    const std::string combo = combos.at(2).asValueMap().at("ComboName").asString();
    for (const std::string& text :
         {std::string("山手線"), std::string("秋葉原 駅"), std::string("制限時間:60秒"),
          std::string("ゲームクリア条件"), std::string("制限時間内にスコア6,500以上にする"),
          std::string("スコア\n11,000以上"), std::string("1両目の乗車率\n100%以上"), "特定コンボ\n" + combo,
          std::string("ベストスコア:1,234,567"), std::string("10コイン\n30秒プラス"),
          std::string("5コイン\nスコア1.5倍"), std::string("20コイン\nレア乗客出現")}) {
        EXPECT_TRUE(shows(stageWindow(), text)) << text;
    }
    // Only the second star is won.
    const engine::Node* background = stageWindow()->getChildByName(StageWindow::BACKGROUND_NAME);
    // A won star is recognised by its shape: a sprite on the background with exactly one child,
    // itself a plain Sprite. Any other background picture given a single Sprite child would be
    // counted too.
    int won = 0;
    for (const engine::Node* child : background->getChildren()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
        if (sprite && sprite->getChildrenCount() == 1 &&
            sprite->getChildren()[0]->getClassName() == std::string("Sprite"))
            ++won;
    }
    EXPECT_EQ(won, 1);
}

// Every station's texts, the longest combo names among them, stay on the window picture.
TEST_F(StageWindowTest, EveryStationsTextsStayInsideTheWindow) {
    // Gives station 0 a six-digit best score, so that line is measured as well.
    DataManager::getInstance()->setBestScore(0, 0, 999999);
    for (int area = 0; area < 4; ++area) {
        openMap(area);
        for (int stage = 0; stage < map().stationCount(); ++stage) {
            // showStageWindow takes no station, so the one to show is set in StageManager first.
            StageManager::getInstance()->setStage(stage);
            map().showStageWindow();
            const engine::Node* background = stageWindow()->getChildByName(StageWindow::BACKGROUND_NAME);
            const engine::Size size = background->getContentSize();
            // Labels directly on the background are measured, as their boxes can be compared with
            // its size without converting coordinates.
            for (const engine::Node* child : background->getChildren()) {
                const auto* label = dynamic_cast<const engine::Label*>(child);
                if (!label) continue;
                const engine::Rect box = label->getBoundingBox();
                EXPECT_TRUE(box.getMinX() >= 0 && box.getMaxX() <= size.width && box.getMinY() >= 0 &&
                            box.getMaxY() <= size.height)
                    << "line " << area << " station " << stage << ": " << label->getString();
            }
            // Each window is closed, and a frame run, before the next station's window is shown.
            map().cancelStageWindow();
            frame();
        }
    }
}

TEST_F(StageWindowTest, AShortageWithAMovieReadyOffersItAndPlayClosesTheOfferAtOnce) {
    // Set before the tap, since the shortage window offers a movie only if one is ready at that
    // time.
    host_->movieReady = true;
    openWindow(3);
    tapItem("ScoreUpItem");
    ASSERT_NE(smallWindow(), nullptr);
    EXPECT_EQ(smallWindow()->getName(), "MovieOfferWindow");
    EXPECT_TRUE(shows(smallWindow(), "×3枚プレゼント"));
    // The window must have grown to full size before a button's centre is used as the place to
    // tap.
    run(0.3f);
    // Counted just before the tap, so clicks made by the earlier steps do not matter.
    const int clicksBefore = clicks();
    engine::Node* buttons = driver_->findNode("StageSelectScene/#20/#68/Buttons");
    // The play button is picked by its position, second in the menu, so the order of the buttons
    // matters here.
    driver_->tap(engine::ScenarioDriver::centreOf(*buttons->getChildren()[1]));
    frame();
    EXPECT_EQ(smallWindow(), nullptr);
    EXPECT_EQ(clicks(), clicksBefore);
    EXPECT_TRUE(hostCalled("sendView(CoinShortPlayMovieAd)"));
    EXPECT_TRUE(hostCalled("showAdfurikun()"));
    EXPECT_FALSE(ticked("ScoreUpItem"));
}

// The movie's reward lands while items are chosen: the bar shows what will be left, and an
// item the reward pays for is no longer grey and can be ticked.
TEST_F(StageWindowTest, AMovieRewardDuringTheShopShowsTheCoinsLeftAfterTheItems) {
    openWindow(12);
    tapItem("AddTimeItem");
    const auto* score =
        dynamic_cast<const engine::Sprite*>(driver_->findNode("StageSelectScene/#20/#27/Background/ScoreUpItem"));
    // 12 - 10 leaves 2, less than the 5 this item costs.
    ASSERT_TRUE(score->isGray());
    NativeLauncher::completeMovieReward();
    // The reward adds 3: the purse becomes 15, and 15 - 10 = 5 are left. The save holds the full
    // 15, because reserved coins are not yet spent.
    EXPECT_EQ(coinsShown(), "残り 5");
    EXPECT_EQ(savedCoins(), 15);
    // The pointer was taken before the reward, so the open window has to update its items in
    // place; rebuilding them would leave it dangling.
    EXPECT_FALSE(score->isGray());
    tapItem("ScoreUpItem");
    EXPECT_TRUE(ticked("ScoreUpItem"));
    EXPECT_EQ(coinsShown(), "残り 0");
}

// The window scales in about the screen's centre, not from a corner.
TEST_F(StageWindowTest, TheCoinShortageWindowGrowsFromTheScreensCentre) {
    // Two screens of different proportions, so a centre that happens to fit one shape does not
    // pass for both.
    for (engine::Size frameSize : {engine::Size{768, 1024}, engine::Size{540, 960}}) {
        SCOPED_TRACE(frameSize.width);
        startDriver(frameSize);
        openWindow(0);
        tapItem("AddTimeItem");
        // Stops in the middle of the growth. The two scale checks below make sure of that, because
        // a full-grown window would not show where it grew from.
        run(0.1f);
        engine::Node* window = smallWindow()->getChildren().front();
        const engine::Vec2 centre = engine::ScenarioDriver::centreOf(*window);
        const float scale = smallWindow()->getScale();
        ASSERT_GT(scale, 0.1f);
        ASSERT_LT(scale, 0.9f);
        const engine::Director* director = engine::Director::getInstance();
        // The visible area need not start at 0,0, so its origin is part of the centre.
        const engine::Vec2 screenCentre =
            director->getVisibleOrigin() +
            engine::Vec2(director->getVisibleSize().width / 2, director->getVisibleSize().height / 2);
        EXPECT_NEAR(centre.x, screenCentre.x, 0.5f);
        // At full size the window sits 40 above the screen's centre. Growing about that centre
        // shrinks the offset too: at scale 0.5 it is 20.
        EXPECT_NEAR(centre.y, screenCentre.y + 40 * scale, 0.5f);
    }
}

}  // namespace
