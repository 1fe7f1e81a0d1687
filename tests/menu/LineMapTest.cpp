/*
 * Drives the stage select's line map on simulated time and checks its stations, its pictures, the
 * train's rides and the windows they lead to. Progress and the current station are written to the
 * DataManager and StageManager singletons first, and openMap then builds the scene from them. Taps
 * and stepped time move the scene on, and the results are read back from nodes found by path or
 * tag and from the recorded sounds and host calls. The picture test stands apart: it compares the
 * station tables with the image files and opens no map.
 */
#include <optional>

#include "engine/media/ImageCodec.h"
#include "engine/nodes/MenuItemSprite.h"
#include "tests/menu/MenuFixture.h"

namespace {

class LineMapTest : public MenuFixture {
protected:
    // The expected position comes from the station table, raised by the lift that keeps the train
    // above its stop. It can be compared directly with the train's own position.
    engine::Vec2 trainSpot(int stage) const {
        const engine::Vec2 station = map().getTable().stations[stage];
        return {station.x, station.y + LineMapLayer::TRAIN_LIFT};
    }
    // Half a point of slack absorbs the rounding of a ride stepped frame by frame, and is too
    // little to hide a missed station.
    void expectTrainAt(int stage) const {
        EXPECT_NEAR(train()->getPositionX(), trainSpot(stage).x, 0.5f) << "station " << stage;
        EXPECT_NEAR(train()->getPositionY(), trainSpot(stage).y, 0.5f) << "station " << stage;
    }
    // The station's name is the second text in the window. With fewer than two texts the result is
    // empty, so a comparison with a name fails instead of reading past the end.
    std::string windowStation() const {
        const std::vector<std::string> texts = textsIn(stageWindow());
        return texts.size() > 1 ? texts[1] : "";
    }
};

TEST_F(LineMapTest, EveryStationHasItsButtonNameStarsAndTheNewBadgeWhenOpenedButNotCleared) {
    // Stations 0 and 1 become cleared and 2 opened. Opening 5 by itself leaves a gap at 3 and 4,
    // so the enabled buttons are 0, 1, 2 and 5, and the badge belongs to 2 and 5 alone.
    openUpTo(0, 2);
    DataManager::getInstance()->setClearState(0, 5, OPENED);
    DataManager::getInstance()->setAchievement(0, 0, 1);
    openMap(0);
    // The loop below indexes the table up to 22, so a wrong count must end the test here.
    ASSERT_EQ(map().stationCount(), 23);
    for (int stage = 0; stage < 23; ++stage) {
        SCOPED_TRACE(stage);
        // The cast gives null for a missing node as well as for one of another type, so one check
        // covers both.
        auto* button = dynamic_cast<engine::MenuItemSprite*>(driver_->findNode(stationPath(stage)));
        ASSERT_NE(button, nullptr);
        const bool open = stage <= 2 || stage == 5;
        EXPECT_EQ(button->isEnabled(), open);
        EXPECT_EQ(button->getChildByName("NewStation") != nullptr, stage == 2 || stage == 5);
        EXPECT_EQ(button->getPosition(), map().getTable().stations[stage]);
    }
    // 東京 駅 shows as 東京 on the map; its second star is won.
    EXPECT_EQ(textsIn(driver_->findNode(stationPath(0))), std::vector<std::string>{"東京"});
    // A won star shows up as a grandchild of the button. Summing the children of each child gives
    // 1 only if one star is filled and nothing else on the button has children of its own.
    int won = 0;
    for (engine::Node* child : driver_->findNode(stationPath(0))->getChildren()) {
        won += static_cast<int>(child->getChildrenCount());
    }
    EXPECT_EQ(won, 1);
}

// Names read at 20 pixels on a 540 x 960 phone and may run past their buttons, but never
// into another name or another station's button, nor off the screen's sides.
TEST_F(LineMapTest, EveryStationNameIsLargeAndMeetsNoOtherNameOrButton) {
    // Replaces the 768 x 1024 driver that SetUp started. It has to come before openMap, which
    // shows the scene on the current driver.
    startDriver({540, 960});
    const float pixelsPerPoint = engine::Director::getInstance()->getContentScale();
    const engine::Rect visible = engine::Director::getInstance()->getVisibleRect();
    for (int area = 0; area < 4; ++area) {
        openMap(area);
        std::vector<engine::Rect> buttons;
        std::vector<std::pair<std::string, engine::Rect>> names;
        for (int stage = 0; stage < map().stationCount(); ++stage) {
            const engine::Node* button = driver_->findNode(stationPath(stage));
            const auto* name = dynamic_cast<const engine::Label*>(button->getChildByName("StationName"));
            ASSERT_NE(name, nullptr);
            const engine::Rect box = name->getBoundingBox();
            buttons.push_back(button->getBoundingBox());
            // The name's box is measured from its button's corner, so the button's origin is added
            // to bring both into one space: a button at (100, 200) with a name at (-10, -20) gives
            // (90, 180).
            names.emplace_back(name->getString(), engine::Rect(buttons.back().origin + box.origin, box.size));
            // The size on the phone is the font size times the label's own scale times the pixels
            // per point, so a name shrunk to fit still has to reach 20.
            EXPECT_GE(LineMapLayer::NAME_SIZE * name->getScale() * pixelsPerPoint, 20) << name->getString();
            // The map picture's x is the design's: it sits centred on the visible width.
            EXPECT_GE(names.back().second.getMinX(), visible.getMinX()) << name->getString();
            EXPECT_LE(names.back().second.getMaxX(), visible.getMaxX()) << name->getString();
        }
        for (size_t i = 0; i < names.size(); ++i) {
            for (size_t j = 0; j < names.size(); ++j) {
                // A name may overlap its own button, so that pair is left out.
                if (i == j) continue;
                // Two names meet or miss in either order, so j > i tests each pair once. Name
                // against button is not symmetric, so the check after it runs for both orders.
                EXPECT_FALSE(j > i && names[i].second.intersectsRect(names[j].second))
                    << names[i].first << " meets " << names[j].first;
                EXPECT_FALSE(names[i].second.intersectsRect(buttons[j]))
                    << names[i].first << " meets the button of " << names[j].first;
            }
        }
    }
}

// The map pictures draw each stop as a white disc ringed in ink, 12 points round: every
// station's button sits on one, so the train rides the drawn track.
TEST_F(LineMapTest, EveryStationSitsOnAStopItsMapPictureDraws) {
    // Ink is dark with a little more blue allowed: (90, 90, 110) counts, (90, 90, 130) does not.
    const auto isInk = [](engine::Color4B c) { return c.r < 100 && c.g < 100 && c.b < 120; };
    for (const LineMapTable* table : {&LineMapTable::YAMANOTE, &LineMapTable::SAIKYO, &LineMapTable::CHUO,
                                      &LineMapTable::SOBU, &LineMapTable::TRAINING}) {
        SCOPED_TRACE(table->mapPicture);
        const auto bytes = engine::FileUtils::getInstance()->getDataFromFile(table->mapPicture);
        // Both results are dereferenced further down, so a missing file or a failed decode has to
        // stop the test first.
        ASSERT_TRUE(bytes);
        const std::optional<engine::Image> map = engine::decodeImage(*bytes, table->mapPicture);
        ASSERT_TRUE(map);
        for (const engine::Vec2 station : table->stations) {
            // Image rows count down from the top while station heights count up from the bottom,
            // so y is flipped: in a picture 1000 high, a station at 300 is read at row 700.
            const int x = static_cast<int>(station.x), y = map->height - static_cast<int>(station.y);
            const engine::Color4B centre = map->at(x, y);
            EXPECT_TRUE(centre.r > 235 && centre.g > 235 && centre.b > 235) << station.x << "," << station.y;
            // Four probes, right, left, up and down, tie the disc to its centre: a station a few
            // points off would miss the ring on some side. The first element names std::pair
            // because bare braces alone give the compiler no element type.
            for (const auto& [dx, dy] : {std::pair{12, 0}, {-12, 0}, {0, 12}, {0, -12}}) {
                EXPECT_TRUE(isInk(map->at(x + dx, y + dy))) << station.x << "," << station.y;
            }
        }
    }
}

TEST_F(LineMapTest, AFarStationIsReachedInTwoSecondsThroughEveryStationAndTapsWhileDrivingAreIgnored) {
    openUpTo(0, 6);
    openMap(0);
    expectTrainAt(0);
    tapStation(4);
    // The stage changes with the tap, before the train has moved. The window waits for the
    // arrival.
    EXPECT_EQ(StageManager::getInstance()->getStage(), 4);
    EXPECT_EQ(clicks(), 1);
    // Four hops share two seconds, so each takes 0.5. The loop stops after the third, leaving the
    // last hop for the tap made on the way.
    for (int hop = 1; hop <= 3; ++hop) {
        run(0.5f);
        expectTrainAt(hop);
        EXPECT_EQ(stageWindow(), nullptr);
    }
    // A tap takes a frame of its own.
    frame();
    // Station 6 is open, so its button still clicks, but the destination stays 4.
    tapStation(6);
    EXPECT_EQ(clicks(), 2);
    EXPECT_EQ(StageManager::getInstance()->getStage(), 4);
    // The last half second is 15 frames at 30 a second. The frame above and the tap have used 2,
    // so 13 remain.
    driver_->advanceFrames(15 - 2);
    expectTrainAt(4);
    ASSERT_NE(stageWindow(), nullptr);
    EXPECT_EQ(windowStation(), "日暮里 駅");
}

TEST_F(LineMapTest, ATripBackwardsAlsoPassesEveryStation) {
    openUpTo(0, 3);
    DataManager::getInstance()->setCurStage(3);
    openMap(0);
    expectTrainAt(3);
    tapStation(0);
    for (int hop = 1; hop <= 3; ++hop) {
        // A trip takes two seconds whatever its length, so three hops get two thirds of a second
        // each, and the train passes 2, 1 and 0.
        run(2.0f / 3);
        expectTrainAt(3 - hop);
    }
    EXPECT_EQ(windowStation(), "東京 駅");
}

// Nothing is opened by hand: station 0 is already open in the fresh save, and the train starts
// there.
TEST_F(LineMapTest, TheStationWhereTheTrainStandsOpensItsWindowAtOnce) {
    openMap(0);
    tapStation(0);
    ASSERT_NE(stageWindow(), nullptr);
    EXPECT_EQ(windowStation(), "東京 駅");
    // The idle action still running shows that no ride was started for a station already reached.
    EXPECT_NE(train()->getActionByTag(LineMapLayer::ACTION_IDLE), nullptr);
}

TEST_F(LineMapTest, AGreyStationCannotBeTapped) {
    openMap(0);
    tapStation(3);
    // Longer than a full two-second ride, so a window that opened late would be caught as well.
    run(2.5f);
    EXPECT_EQ(stageWindow(), nullptr);
    EXPECT_EQ(StageManager::getInstance()->getStage(), 0);
    // A disabled button makes no sound, unlike an open one tapped while the train drives.
    EXPECT_EQ(clicks(), 0);
}

// The round that cleared station 2 opened station 3 and set the line's new-stage flag.
TEST_F(LineMapTest, AfterAFirstClearTheTrainRidesOnToTheNewStationAndItsWindowOpens) {
    openUpTo(0, 2);
    DataManager::getInstance()->setCurStage(1);
    // The flag has to be set before the map opens, since the map starts the ride by itself and no
    // tap follows.
    StageManager::getInstance()->setIsNewStage(true);
    openMap(0);
    ASSERT_NE(smallWindow(), nullptr);
    // The blocker goes by the small window's tag, so only its name tells it from a real small
    // window.
    EXPECT_EQ(smallWindow()->getName(), LineMapLayer::BLOCKER_NAME);
    // The map takes no touch meanwhile.
    tapStation(0);
    EXPECT_EQ(clicks(), 0);
    // By now the ride has begun: the flag is used up and the stage is already the new one. The two
    // seconds that follow cover the single hop from 1 to 2.
    run(0.25f);
    EXPECT_FALSE(StageManager::getInstance()->getIsNewStage());
    EXPECT_EQ(StageManager::getInstance()->getStage(), 2);
    run(2.0f);
    expectTrainAt(2);
    EXPECT_EQ(windowStation(), "秋葉原 駅");
    EXPECT_EQ(smallWindow(), nullptr);
}

TEST_F(LineMapTest, TheReviewRequestComesOnceAtTheFourthStationAndNeverAgainOnceSaved) {
    struct Case {
        int area;
        // The station saved as current, one before the newly opened one: 2 leads to index 3, the
        // fourth station.
        int from;
        bool asked;
    };
    // Opening station 2 asks nothing; opening station 3 asks once; never again, on any line.
    for (const Case& c : {Case{0, 1, false}, Case{0, 2, true}, Case{1, 2, false}, Case{0, 2, false}}) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << " from " << c.from);
        openUpTo(c.area, c.from);
        StageManager::getInstance()->setArea(c.area);
        DataManager::getInstance()->setCurStage(c.from);
        StageManager::getInstance()->setIsNewStage(true);
        openMap(c.area);
        run(2.3f);
        engine::Node* review = map().getChildByTag(LineMapLayer::TAG_REVIEW_WINDOW);
        // An assertion, because the later cases mean nothing once this one has gone wrong.
        ASSERT_EQ(review != nullptr, c.asked);
        if (review) {
            EXPECT_EQ(review->getLocalZOrder(), 69);
            ASSERT_TRUE(driver_->tapNode("StageSelectScene/#20/#69/Buttons/#-1"));  // close
            EXPECT_EQ(map().getChildByTag(LineMapLayer::TAG_REVIEW_WINDOW), nullptr);
            // Saving, wiping and loading again makes the last two cases rest on what was stored,
            // not on what was still in memory. The save has to come before the reset.
            DataManager::getInstance()->save();
            DataManager::getInstance()->reset();
            DataManager::getInstance()->load();
            DataManager::getInstance()->stageLoad();
            DataManager::getInstance()->setTutorial(2);
        }
    }
}

TEST_F(LineMapTest, TheReviewButtonOpensTheStorePageAndLeavesTheWindowOpen) {
    openUpTo(0, 2);
    DataManager::getInstance()->setCurStage(2);
    StageManager::getInstance()->setIsNewStage(true);
    openMap(0);
    run(2.3f);
    ASSERT_NE(map().getChildByTag(LineMapLayer::TAG_REVIEW_WINDOW), nullptr);
    engine::Node* buttons = driver_->findNode("StageSelectScene/#20/#69/Buttons");
    // The second child is read by index next, so the count must be certain. The first test reaches
    // the close button by its path, while this one is picked by its place.
    ASSERT_EQ(buttons->getChildrenCount(), 2u);
    driver_->tap(engine::ScenarioDriver::centreOf(*buttons->getChildren()[1]));
    frame();
    EXPECT_TRUE(hostCalled("openReview(com.zavedod.tsumekomitrain)"));
    EXPECT_NE(map().getChildByTag(LineMapLayer::TAG_REVIEW_WINDOW), nullptr);
}

// A damaged save puts the train on the line's last open station, never outside the tables.
TEST_F(LineMapTest, ACurrentStationOutsideTheLineBecomesTheLastOpenOne) {
    // One below the first index, one past the last (22), and one far beyond.
    for (int saved : {-1, 23, 1000}) {
        SCOPED_TRACE(saved);
        openUpTo(0, 4);
        DataManager::getInstance()->setCurStage(saved);
        openMap(0);
        // The stage itself is corrected along with the train, so a round started from here would
        // use a valid station.
        EXPECT_EQ(StageManager::getInstance()->getStage(), 4);
        expectTrainAt(4);
    }
}

}  // namespace
