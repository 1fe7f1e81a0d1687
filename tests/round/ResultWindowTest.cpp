/*
 * Plays rounds to time-up and checks the result window that follows: its stars, captions,
 * breakdown, buttons and the calls it sends to the native host. A test usually places scripted
 * passengers, lets runUntilStars() carry the round past its end, then reads the nodes under the
 * window by name. The lookup helpers give nullptr while a node is not there yet, which lets them
 * be polled before the window opens. The recording host keeps its calls for the whole test, so
 * sent() finds a call however early it was made.
 */
#include <memory>

#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "game/platform/NativeLauncher.h"
#include "tests/platform/RecordingHost.h"
#include "tests/round/RoundFixture.h"

using namespace engine;

class ResultWindowTest : public RoundFixture {
protected:
    void SetUp() override {
        RoundFixture::SetUp();
        NativeLauncher::setHost(host);
    }
    void TearDown() override {
        NativeLauncher::setHost(nullptr);
        RoundFixture::TearDown();
    }
    Node* starFrame(int i) const {
        Node* window = round_->getChildByTag(GameScene::TAG_RESULT_WINDOW);
        Node* background = window ? window->getChildByName("ResultBg") : nullptr;
        return background ? background->getChildByName("ResultStar0" + std::to_string(i)) : nullptr;
    }
    // A star is the first child of its frame, so an empty frame and a missing window both give
    // nullptr. Tests that need to tell them apart first check another star.
    Node* starIn(int i) const {
        Node* f = starFrame(i);
        return f && !f->getChildren().empty() ? f->getChildren().front() : nullptr;
    }
    bool sent(const std::string& call) const {
        return std::find(host->calls.begin(), host->calls.end(), call) != host->calls.end();
    }
    // Taps the window's retry button; true when that put up another scene.
    bool retryChangesTheScene() {
        Node* window = round_->getChildByTag(GameScene::TAG_RESULT_WINDOW);
        Node* buttons = window ? window->getChildByName("Buttons") : nullptr;
        // The retry button is known only by its place as the first child of Buttons; putting
        // another button before it would make this tap the wrong one.
        Node* retry = buttons && !buttons->getChildren().empty() ? buttons->getChildren().front() : nullptr;
        if (!retry) {
            ADD_FAILURE() << "no retry button";
            return false;
        }
        Scene* before = Director::getInstance()->getRunningScene();
        tap(centreOf(*retry));
        frame();
        return Director::getInstance()->getRunningScene() != before;
    }
    // Until the stamp has landed and the stars begin.
    void runUntilStars() {
        // The clock counts as run out once less than one second is left, not at zero.
        runUntilLeft(1);
        // Frame 0 gets a child in won and failed rounds alike in these tests, or the wait would
        // use up its 200 frames. That limit keeps a window that never opens from hanging the test;
        // the caller's own checks then fail.
        for (int i = 0; i < 200 && !(starFrame(0) && !starFrame(0)->getChildren().empty()); ++i) frame();
    }
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

// Fixture: stars 0 (score 500) and 2 (score 700) won, star 1 (a combo) not.
TEST_F(ResultWindowTest, WonStarsLandOneAfterAnotherAndTheOthersStayEmpty) {
    // Two passengers of 400 points make 800, past both score goals, while 4 beside 4 forms no
    // combo, so star 1 stays unwon.
    start(FIRST_AND_LAST_STARS, {4, 4});
    place(0, 0);
    place(2, 0);
    ASSERT_TRUE(star(0) && !star(1) && star(2));
    runUntilStars();
    ASSERT_NE(starIn(0), nullptr);
    ASSERT_NE(starIn(2), nullptr);
    EXPECT_EQ(starIn(1), nullptr);
    // Star 0 is growing after 0.3 s while star 2 has not begun; by 0.5 s star 2 has begun too, and
    // by 1.1 s both are at full size.
    run(0.3f);
    EXPECT_GT(starIn(0)->getScale(), 0);
    EXPECT_EQ(starIn(2)->getScale(), 0);
    run(0.2f);
    EXPECT_GT(starIn(2)->getScale(), 0);
    run(0.6f);
    EXPECT_FLOAT_EQ(starIn(0)->getScale(), 1);
    EXPECT_FLOAT_EQ(starIn(2)->getScale(), 1);
    // The numbers are area and station: area 0, FIRST_AND_LAST_STARS = 6.
    EXPECT_TRUE(sent("sendView(Clear_0_6)"));
    EXPECT_TRUE(sent("showNendNativeAdForResult()"));
}

TEST_F(ResultWindowTest, AFailedRoundFillsThreeGreyStarsWhateverWasLit) {
    StageManager::getInstance()->setArea(0);
    start(SHORT_15S);
    runUntilStars();
    run(0.4f);
    for (int i = 0; i < 3; ++i) {
        // The cast gives null for a missing star as well as for one of another type, so the
        // assertion covers both.
        auto* grey = dynamic_cast<ProgressTimer*>(starIn(i));
        ASSERT_NE(grey, nullptr) << i;
        EXPECT_FLOAT_EQ(grey->getPercentage(), 100);
    }
    EXPECT_TRUE(sent("sendView(GameOver_0_2)"));
}

TEST_F(ResultWindowTest, RetryStartsANewRoundWithoutTheBoughtItems) {
    StageManager::getInstance()->setIsScoreUp(true);
    StageManager::getInstance()->setIsAddTime(true);
    start(CAR_5X4);
    // Skips most of the round: from 1.5 s only about half a second is played before time-up.
    round_->play().setGameTimer(1.5f);
    runUntilStars();
    ASSERT_TRUE(retryChangesTheScene());
    EXPECT_FALSE(StageManager::getInstance()->getIsScoreUp() || StageManager::getInstance()->getIsAddTime());
    EXPECT_TRUE(sent("hideNendNativeAdForResult()"));
    // round_ still points at the round that was left, so the new one is fetched from the running
    // scene.
    auto* fresh = dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene()->getTopLayer());
    ASSERT_NE(fresh, nullptr);
    // With the time item kept this would be 90. It is exactly 60 because the clock stands still
    // during the start sequence.
    EXPECT_FLOAT_EQ(fresh->play().timeLeft(), 60);
}

TEST_F(ResultWindowTest, TheScoreAndTheStarCaptionsAreShown) {
    start(FIRST_AND_LAST_STARS, {4});
    place(0, 0);
    runUntilStars();
    Node* background = round_->getChildByTag(GameScene::TAG_RESULT_WINDOW)->getChildByName("ResultBg");
    std::vector<std::string> texts;
    for (Node* child : background->getChildren()) {
        // Only direct children of the background are read, so a caption moved into a nested node
        // would no longer be found.
        if (auto* label = dynamic_cast<Label*>(child)) texts.push_back(label->getString());
    }
    for (const char* expected :
         {"獲得スコア", "400", "スコア\n500以上", "特定コンボ\n双子", "スコア\n700以上"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    }
}

// A passenger held through time-up goes back where it was: the drop that ends the touch
// after the result window opened scores nothing and the window's buttons still answer.
TEST_F(ResultWindowTest, APassengerHeldThroughTimeUpGoesBackAndTheButtonsStillAnswer) {
    start(CAR_5X4);
    auto* waiting = round_->getChildByName<BlockObj>("MoveBlock");
    ASSERT_NE(waiting, nullptr);
    const Vec2 slot = waiting->getPosition();
    // Half a cell added to the corner of cell (1, 1) gives that cell's centre.
    const Vec2 overCar = cellCorner(1, 1) + Vec2(BlockObj::CELL / 2, BlockObj::CELL / 2);
    // Leaves about half a second, enough for the two frames that pick the passenger up and carry
    // it over the car before time runs out.
    round_->play().setGameTimer(1.5f);
    down(centreOf(*waiting));
    frame();
    move(overCar);
    frame();
    const int score = round_->play().score();
    runUntilStars();
    // The touch is still down when the window opens; moving one cell on and letting go sends the
    // late events that must change nothing.
    move(overCar + Vec2(BlockObj::CELL, 0));
    frame();
    up(overCar + Vec2(BlockObj::CELL, 0));
    frame();
    EXPECT_EQ(round_->play().score(), score);
    EXPECT_EQ(waiting->getPosition(), slot);
    EXPECT_EQ(occupied(), 0);
    EXPECT_TRUE(retryChangesTheScene());
}

// The breakdown under the background: the cars, full cars and combos, and for a failed round
// the points it lacked for its score goal (500 on these stations).
TEST_F(ResultWindowTest, TheBreakdownCountsTheRoundAndSaysWhatAFailedOneLacked) {
    struct Case {
        std::vector<int> kinds;
        std::vector<int> columns;  // each passenger placed at this column of row 0
        const char* shortBy;       // nullptr: no such line
    };
    // Each passenger 4 brings 400 points: one leaves 500 - 400 = 100 lacking, none leaves the
    // whole 500, and two make 800, so the round is won and has no such line.
    const Case cases[] = {
        {{4}, {0}, "あと 100"},
        {{}, {}, "あと 500"},
        {{4, 4}, {0, 2}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns.size());
        start(FIRST_AND_LAST_STARS, c.kinds);
        for (int column : c.columns) place(column, 0);
        runUntilStars();
        Node* panel = round_->getChildByTag(GameScene::TAG_RESULT_WINDOW)->getChildByName("ResultBreakdown");
        ASSERT_NE(panel, nullptr);
        const auto text = [panel](const char* name) {
            const auto* label = panel->getChildByName<Label>(name);
            return label ? label->getString() : std::string("(none)");
        };
        // The car standing at the platform at time-up counts, so even the case without passengers
        // shows one.
        EXPECT_EQ(text("Count0"), "車両 1");
        EXPECT_EQ(text("Count1"), "満員 0");
        EXPECT_EQ(text("Count2"), "コンボ 0");
        EXPECT_EQ(text("PointsShort"), c.shortBy ? c.shortBy : "(none)");
        // Every case gets a fresh game. The set-up after the last case is there for the
        // framework's own TearDown to take down.
        TearDown();
        SetUp();
    }
}
