/*
 * Plays a whole round of area 0, station 0 from the stage window, then checks what the window's
 * replay, proof and export buttons do with the record that round left. winFromTheWindow runs
 * before the steps that need a best round, because they read the file it leaves in the writable
 * folder. Kept takes a snapshot of purse, record and saves, so the state before and after a replay
 * can be compared. replayAndSkip ends back on the map with the window open, so calls to it can
 * follow one another.
 */
#include <filesystem>

#include "engine/nodes/MenuItem.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/play/ReplayVerdict.h"
#include "game/play/RoundRecordText.h"
#include "game/progress/BestRound.h"
#include "game/round/GameScene.h"
#include "game/replay/ReplayRound.h"
#include "game/round/ScoreBreakdown.h"
#include "tests/menu/MenuFixture.h"

namespace {

const std::string WINDOW = "StageSelectScene/#20/#27/";
const std::string REPLAYS = WINDOW + "Background/ReplayMenu/";

// What no replay may change: the purse, the station's record and the saves on disk.
struct Kept {
    int coins = 0;
    int best = 0;
    int state = 0;
    std::array<bool, 3> stars{};
    std::string saves;

    static Kept now() {
        DataManager* data = DataManager::getInstance();
        Kept k;
        k.coins = data->getCoin();
        k.best = data->getBestScore(0, 0);
        k.state = data->getClearState(0, 0);
        for (int i = 0; i < 3; ++i) k.stars[i] = data->getAchievement(0, 0, i);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // Both files are joined into one string. A missing file adds nothing, so one that appears
        // with content between two snapshots makes them differ.
        for (const char* name : {"data.plist", "stage.plist"})
            k.saves += files->getStringFromFile(files->getWritablePath() + name).value_or("");
        return k;
    }
    // The defaulted comparison covers each member, so a field added above is compared without
    // further code.
    bool operator==(const Kept&) const = default;
};

// The first station of the shipped Yamanote line, from its map.
class StageWindowReplayTest : public MenuFixture {
protected:
    // Null when the top layer is not a replay; the test of refused files relies on that.
    ReplayRound* replay() const { return dynamic_cast<ReplayRound*>(driver_->getRunningScene()->getTopLayer()); }
    void press(const std::string& path) { ASSERT_TRUE(driver_->tapNode(path)) << path; }

    // Plays the station's round from its window with the autoplay player and returns to the map.
    void winFromTheWindow() {
        openMap(0);
        map().showStageWindow();
        press(WINDOW + "PlayBtnMenu/PlayBtn");
        run(0.5f);
        std::string summary;
        // The callback writes into summary by reference, so summary is declared first and outlives
        // the player.
        AutoPlayer player([&summary](const std::string& line) { summary = line; });
        // Ends at the player's first report or after 30 * 120 = 3600 frames, so a round that gets
        // stuck fails the next check instead of hanging the test.
        for (int frames = 0; summary.empty() && frames < 30 * 120; ++frames) frame();
        ASSERT_NE(summary.find("cleared=1"), std::string::npos) << summary;
        auto* round = dynamic_cast<GameScene*>(driver_->getRunningScene()->getTopLayer());
        ASSERT_NE(round, nullptr);
        run(1);
        press("GameScene/#68/Buttons/OkBtn");
        run(4);  // the train rides on to the opened station, whose window opens
        ASSERT_NE(stageSelect(), nullptr);
        // The opened station's window has to go before station 0 can be tapped on the map.
        map().cancelStageWindow();
        tapStation(0);
        run(3);
        ASSERT_NE(stageWindow(), nullptr);
    }

    // Plays a replay from its window button to its skipped end and closes it.
    void replayAndSkip(const std::string& button, const std::string& title) {
        press(REPLAYS + button);
        run(0.5f);
        ReplayRound* shown = replay();
        ASSERT_NE(shown, nullptr) << button;
        EXPECT_TRUE(shows(shown->getChildByTag(ReplayRound::TAG_CONTROLS), title)) << button;
        run(4);
        // Steps counted before the skip show that the record was really being played, not just
        // jumped to its end.
        EXPECT_GT(shown->play().steps(), 0) << button;
        press("GameScene/#66/Band/Buttons/SkipBtn");
        run(3);
        EXPECT_TRUE(shown->play().isTimeUp()) << button;
        // A replay ends with the score breakdown inside its own controls, in place of the result
        // window of a played round.
        EXPECT_EQ(shown->getChildByTag(GameScene::TAG_RESULT_WINDOW), nullptr) << button;
        EXPECT_NE(shown->getChildByTag(ReplayRound::TAG_CONTROLS)->getChildByName(ScoreBreakdown::NAME), nullptr);
        press("GameScene/#66/Band/Buttons/CloseBtn");
        run(0.5f);
        ASSERT_NE(stageSelect(), nullptr) << button;
        EXPECT_NE(stageWindow(), nullptr) << button;
        EXPECT_EQ(StageManager::getInstance()->getStage(), 0);
    }
};

TEST_F(StageWindowReplayTest, TheBestRoundAndTheProofPlayBackAndTheWindowComesBackAsItWas) {
    winFromTheWindow();
    // The ScoreUpItem costs 5, so 20 more coins make sure it can be ticked below. The window is
    // closed and shown again to be built from the new purse.
    DataManager::getInstance()->addCoin(20);
    map().cancelStageWindow();
    map().showStageWindow();
    EXPECT_NE(driver_->findNode(WINDOW + "Background/ProvenMark"), nullptr);
    press(WINDOW + "Background/ScoreUpItem");
    // Taken after the tick, so any difference found later comes from a replay.
    const Kept before = Kept::now();
    for (const auto& [button, title] : {std::pair{"BestBtn", "ベスト"}, std::pair{"ProofBtn", "お手本"}}) {
        replayAndSkip(button, title);
        EXPECT_TRUE(Kept::now() == before) << button;
        // The item's child node and the flag in StageManager are separate state, so both must
        // survive the replay.
        EXPECT_NE(driver_->findNode(WINDOW + "Background/ScoreUpItem/#10001"), nullptr) << button;
        EXPECT_TRUE(StageManager::getInstance()->getIsScoreUp()) << button;
    }
}

TEST_F(StageWindowReplayTest, WithoutABestItsButtonsAreGreyAndAnExportIsADatedCopyShownByItsPath) {
    openMap(0);
    map().showStageWindow();
    for (const char* button : {"BestBtn", "ExportBtn"}) {
        auto* item = dynamic_cast<engine::MenuItem*>(driver_->findNode(REPLAYS + button));
        ASSERT_NE(item, nullptr) << button;
        EXPECT_FALSE(item->isEnabled()) << button;
    }
    map().cancelStageWindow();
    winFromTheWindow();
    press(REPLAYS + "ExportBtn");
    run(0.5f);
    const std::vector<std::string> said = textsIn(smallWindow());
    ASSERT_FALSE(said.empty());
    const std::string path = said.front();
    // The hyphen after the station number tells an export apart from the live best file, whose
    // name goes on with ".txt".
    EXPECT_NE(path.find(engine::FileUtils::getInstance()->getWritablePath() + "best-0-0-"), std::string::npos) << path;
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(path),
              engine::FileUtils::getInstance()->getStringFromFile(
                  engine::FileUtils::getInstance()->getWritablePath() + BestRound::fileName(0, 0)));
}

// None is played; each says so, and its bytes stay in the data folder.
TEST_F(StageWindowReplayTest, ABestFileThatDoesNotPlayBackIsKeptAndSaysSo) {
    winFromTheWindow();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = files->getWritablePath();
    const std::string good = *files->getStringFromFile(folder + BestRound::fileName(0, 0));
    std::string otherData = good;
    // Changes the first character after "data=": '0' becomes '1' and anything else becomes '0'.
    // The record keeps its length and layout and differs in that one value.
    otherData.replace(otherData.find("data=") + 5, 1, otherData[otherData.find("data=") + 5] == '0' ? "1" : "0");
    // The oversized text is longer than MAX_BYTES by the whole length of the good record, though
    // it begins with a complete one.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"damaged", "\x89PNG garbage\n"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"oversized", good + std::string(RoundRecordText::MAX_BYTES, '#')},
        {"of other data", otherData},
    };
    for (const auto& c : cases) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // rfind from position 0 is a starts-with test. It also removes files with something
            // after ".txt", so bytes kept from an earlier case cannot pass for this one.
            if (entry.path().filename().string().rfind("best-0-0.txt", 0) == 0) std::filesystem::remove(entry.path());
        }
        files->writeStringToFile(c.text, folder + BestRound::fileName(0, 0));
        map().cancelStageWindow();
        map().showStageWindow();
        press(REPLAYS + "BestBtn");
        run(0.5f);
        EXPECT_EQ(replay(), nullptr) << c.what;
        ASSERT_NE(stageSelect(), nullptr) << c.what;
        EXPECT_TRUE(shows(smallWindow(), ReplayVerdict::REFUSED_TEXT)) << c.what;
        // The file may have been given a longer name, so any file with the prefix counts as long
        // as its content is unchanged.
        bool kept = false;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("best-0-0.txt", 0) == 0) kept = kept || files->getStringFromFile(folder + name) == c.text;
        }
        EXPECT_TRUE(kept) << c.what;
        // Closes the message, so the next case can work on the stage window again.
        map().closeTopWindow();
    }
}

}  // namespace
