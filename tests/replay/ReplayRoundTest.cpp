/*
 * Replays a recorded round in its scene and checks that it reaches the recorded end, leaves the
 * player's progress alone and refuses records that do not fit the game. SetUp produces the record
 * by letting the autoplayer clear a station and reading back the best round, then resets progress.
 * startReplay builds the scene and sets replay_ and round_, so it has to run before the helpers
 * that press buttons, read the progress bar or count frames.
 */
#include "engine/nodes/MenuItem.h"
#include "engine/testing/NodePath.h"
#include "game/menu/LineMapLayer.h"
#include "game/menu/StageSelectScene.h"
#include "game/play/RoundRecordText.h"
#include "game/progress/PlaySettings.h"
#include "game/replay/ReplayControls.h"
#include "game/replay/ReplayRound.h"
#include "game/round/ScoreBreakdown.h"
#include "tests/round/AutoplayedRoundFixture.h"

namespace {

// What a replay must leave as it was: the purse, the station's record and the saves.
struct Kept {
    int coins = 0;
    int best = 0;
    int state = 0;
    bool stars[3] = {};
    std::string saves;

    static Kept now(int stage) {
        DataManager* data = DataManager::getInstance();
        Kept k;
        k.coins = data->getCoin();
        k.best = data->getBestScore(0, stage);
        k.state = data->getClearState(0, stage);
        for (int i = 0; i < 3; ++i) k.stars[i] = data->getAchievement(0, stage, i);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // Both save files are joined as raw text, with a missing file counting as empty, so a
        // replay that creates or alters a save is noticed even if the values in memory stay the
        // same.
        for (const char* name : {"data.plist", "stage.plist"})
            k.saves += files->getStringFromFile(files->getWritablePath() + name).value_or("");
        return k;
    }
    bool operator==(const Kept& o) const {
        return coins == o.coins && best == o.best && state == o.state && std::equal(stars, stars + 3, o.stars) &&
               saves == o.saves;
    }
};

class ReplayRoundTest : public AutoplayedRoundFixture {
protected:
    void SetUp() override {
        AutoplayedRoundFixture::SetUp();
        summary_ = autoplay(CAR_5X4);
        ASSERT_NE(summary_.find("cleared=1"), std::string::npos) << summary_;
        StageManager::getInstance()->setIsNewStage(false);  // the map has shown the opened station
        std::string problem;
        const std::optional<RoundRecord> best = BestRound::read(0, CAR_5X4, problem);
        ASSERT_TRUE(best) << problem;
        record_ = *best;
        // Makes sure the record on disk is the round just played, since the tests compare replays
        // with summary_.
        ASSERT_EQ(record_.summary, summary_);
        // A player whose station is not yet cleared: whatever the replay wrote would show.
        DataManager::getInstance()->reset();
        // The reset also takes the tutorial back to its start; 2 marks it as finished again.
        DataManager::getInstance()->setTutorial(2);
    }

    ReplayRound& startReplay(const RoundRecord& record) {
        std::string problem;
        engine::Scene* scene = ReplayRound::createScene(record, "ベスト", problem);
        EXPECT_NE(scene, nullptr) << problem;
        driver().startScene(scene);
        replay_ = static_cast<ReplayRound*>(scene->getTopLayer());
        // The inherited round_ must point at the replay too, so that the base fixture's helpers
        // work on this scene and not on the autoplayed one.
        round_ = replay_;
        return *replay_;
    }
    // Frames until time-up; -1 when it does not come within the round's time and more.
    int framesToTheEnd() {
        // The limit of 2700 frames keeps a replay that never ends from hanging the test. Callers
        // must treat -1 as a failure before they calculate with the result.
        for (int frames = 0; frames < 30 * 90; ++frames) {
            if (replay_->play().isTimeUp()) return frames;
            frame();
        }
        return -1;
    }
    engine::Node* controls() const { return replay_->getChildByTag(ReplayRound::TAG_CONTROLS); }
    engine::Node* control(const std::string& path) const {
        engine::Node* node = engine::NodePath::find(controls(), "Band/" + path);
        EXPECT_NE(node, nullptr) << path;
        return node;
    }
    void press(const std::string& button) {
        // A missing button has already failed the test inside control, so the tap is just skipped.
        if (engine::Node* node = control("Buttons/" + button)) tap(centreOf(*node));
    }
    // The filled part's share of the bar's width: 0 at the start, 1 at the end.
    float played() const {
        const engine::Node* bar = control("ProgressBar");
        return control("ProgressBar/Played")->getContentSize().width / bar->getContentSize().width;
    }

    std::string summary_;
    RoundRecord record_;
    ReplayRound* replay_ = nullptr;
};

TEST_F(ReplayRoundTest, TheRecordedMovesPlayAtTheirStepsToTheRecordedEndWhateverThePlayersSwitches) {
    // The second set reverses all three switches of the first. The record must play the same under
    // both, because it holds the moves of the round and not the player's way of touching.
    const struct {
        bool lift, tapOnly, leftHanded;
    } switches[] = {{true, false, false}, {false, true, true}};
    for (const auto& s : switches) {
        PlaySettings::setLiftsForFinger(s.lift);
        PlaySettings::setTapOnly(s.tapOnly);
        PlaySettings::setLeftHanded(s.leftHanded);
        const bool lift = s.lift;
        // Taken before the replay scene exists, so that changes made while it is being built count
        // as well.
        const Kept before = Kept::now(CAR_5X4);
        ReplayRound& replay = startReplay(record_);
        run(3.4f);
        ASSERT_TRUE(replay.play().isOpen());
        // Somewhere in the round a lifted passenger travels from its place to its cell.
        bool travelled = false;
        for (int frames = 0; !replay.play().isTimeUp() && frames < 30 * 90; ++frames) {
            // A negative value means that no passenger is held, and it must not be used to look up
            // a sprite.
            const int held = replay.play().held();
            if (BlockObj* block = held >= 0 ? replay.spriteOf(held) : nullptr) {
                travelled = travelled || block->getActionByTag(ReplayRound::TRAVEL_TAG) != nullptr;
            }
            frame();
        }
        EXPECT_TRUE(travelled) << lift;
        EXPECT_EQ(AutoPlayer::summarize(replay), summary_) << lift;
        // Three more seconds give a result window time to appear. A replay must not open one; it
        // shows the score breakdown among its controls instead.
        run(3);
        EXPECT_EQ(replay.getChildByTag(GameScene::TAG_RESULT_WINDOW), nullptr);
        EXPECT_NE(controls()->getChildByName(ScoreBreakdown::NAME), nullptr);
        EXPECT_TRUE(Kept::now(CAR_5X4) == before) << lift;
    }
}

TEST_F(ReplayRoundTest, FasterSpeedsPlayTheSameRoundInFewerFrames) {
    int frames[3] = {};
    for (int i = 0; i < 3; ++i) {
        ReplayRound& replay = startReplay(record_);
        run(3.4f);
        // The speed is set once the opening wait is over, so the frames counted belong to the
        // round itself.
        replay.setSpeed(ReplayControls::SPEEDS[i]);
        frames[i] = framesToTheEnd();
        ASSERT_GT(frames[i], 0);
        EXPECT_EQ(AutoPlayer::summarize(replay), summary_) << ReplayControls::SPEEDS[i];
    }
    // If the first speed took 1800 frames, the second may take 898 to 902 and the third 448 to
    // 452. The margin of 2 allows for rounding to whole frames.
    EXPECT_NEAR(frames[1], frames[0] / 2, 2);
    EXPECT_NEAR(frames[2], frames[0] / 4, 2);
}

TEST_F(ReplayRoundTest, SkipShowsTheFinalBoardAndItsScoreAndCloseGoesBackToTheStationsWindow) {
    const Kept before = Kept::now(CAR_5X4);
    ReplayRound& replay = startReplay(record_);
    run(1);
    press("SkipBtn");  // before the board opens: it skips once it does
    run(3);
    EXPECT_TRUE(replay.play().isTimeUp());
    EXPECT_EQ(AutoPlayer::summarize(replay), summary_);
    EXPECT_FLOAT_EQ(played(), 1);
    run(3);
    EXPECT_EQ(replay.getChildByTag(GameScene::TAG_RESULT_WINDOW), nullptr);
    EXPECT_NE(controls()->getChildByName(ScoreBreakdown::NAME), nullptr);
    EXPECT_FALSE(static_cast<engine::MenuItem*>(control("Buttons/SkipBtn"))->isEnabled());

    press("CloseBtn");
    frame();
    // The cast gives null if closing led to some other screen, which the next assertion reports.
    auto* map = dynamic_cast<StageSelectScene*>(engine::Director::getInstance()->getRunningScene()->getTopLayer());
    ASSERT_NE(map, nullptr);
    run(0.2f);
    EXPECT_EQ(StageManager::getInstance()->getStage(), CAR_5X4);
    EXPECT_NE(map->getLineMap()->getChildByTag(LineMapLayer::TAG_STAGE_WINDOW), nullptr);
    // Compared after closing, so this covers the skip, the final board and the way back to the
    // map.
    EXPECT_TRUE(Kept::now(CAR_5X4) == before);
}

TEST_F(ReplayRoundTest, ARecordThatDoesNotHoldOnTheGamesDataIsNotPlayed) {
    RoundRecord otherData = record_;
    // Flipping the lowest bit guarantees a fingerprint that differs from the right one.
    otherData.fingerprint ^= 1;
    RoundRecord refused = record_;
    // An extra drop becomes the second move, so the record breaks partway through instead of at
    // its start.
    refused.moves.insert(refused.moves.begin() + 1, {0, {RoundMove::Kind::Drop, 0, 0, 0}});
    RoundRecord otherEnd = record_;
    // " score=" is 7 characters long, so the 9 goes in front of the first digit: a score of 4321
    // would become 94321. The moves stay valid and the recorded end alone is wrong.
    otherEnd.summary.replace(otherEnd.summary.find(" score=") + 7, 0, "9");
    const struct {
        const char* what;
        const RoundRecord& record;
        const char* says;
    } cases[] = {
        {"other data", otherData, "other data"},
        {"a refused move", refused, "refuses"},
        {"another end", otherEnd, "the replay ends in"},
    };
    for (const auto& c : cases) {
        std::string problem;
        // A refused record yields no scene, and the text in problem has to name the reason, which
        // tells the three refusals apart.
        EXPECT_EQ(ReplayRound::createScene(c.record, "ベスト", problem), nullptr) << c.what;
        EXPECT_NE(problem.find(c.says), std::string::npos) << c.what << ": " << problem;
    }
}

}  // namespace
