#include <gtest/gtest.h>

#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/media/PhraseBreaks.h"
#include "game/menu/LoadingScene.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/LineBreakRules.h"
#include "tests/tutorial/TutorialFixture.h"

using namespace engine;

namespace {

// Judges every line break of the labels it is shown by the rules, counting the breaks that
// wrapping made, so a test can tell that its windows did wrap.
class LineBreakJudge {
protected:
    void judgeAll(const Node& node, const std::string& where) {
        if (const auto* label = dynamic_cast<const Label*>(&node)) judge(*label, where);
        for (const Node* child : node.getChildren()) judgeAll(*child, where);
    }
    void judgeScene(const std::string& where) { judgeAll(*Director::getInstance()->getRunningScene(), where); }
    void judge(const Label& label, const std::string& where) {
        ASSERT_GT(rules_.wordCount(), 0u);
        for (const size_t at : LineBreakRules::wraps(label)) {
            ++wraps_;
            const std::string fault = rules_.faultAt(label.getString(), at);
            EXPECT_TRUE(fault.empty()) << where << ": " << fault << " in\n" << shown(label);
        }
    }
    static std::string shown(const Label& label) {
        std::string out;
        for (const std::string& line : label.getLineTexts()) out += "  " + line + "\n";
        return out;
    }

    LineBreakRules rules_{TSUMEKOMI_SOURCE_DIR "/assets/data/line_breaks.txt"};
    int wraps_ = 0;
};

// The windows' texts laid out at their own widths, on a 540 x 960 phone: every line break
// is one a Japanese reader accepts.
class WindowLineBreaksTest : public TutorialFixture, protected LineBreakJudge {};

TEST_F(WindowLineBreaksTest, EveryTrainingWindowAndWhatShowsWithIt) {
    launch({540, 960}, [] { return TitleScene::createScene(); });
    int windows = 0;
    visitEveryScriptWindow([&](Node*, const std::string& step) {
        ++windows;
        judgeScene(step);
    });
    EXPECT_EQ(windows, 12);
    EXPECT_GT(wraps_, 12);  // the windows do wrap, so the rules were put to work
}

TEST_F(WindowLineBreaksTest, EveryPassengerDescriptionOnTheLoadingCard) {
    launch({540, 960}, [] { return LoadingScene::createScene(); });
    frame();
    auto* card = find<Label>("LoadingScene/#0/DescFrame/BlockText");
    ASSERT_NE(card, nullptr);
    for (const char* text : LoadingScene::BLOCK_TEXT) {
        card->setString(text);
        judge(*card, "loading card");
    }
    EXPECT_GT(wraps_, static_cast<int>(std::size(LoadingScene::BLOCK_TEXT)));
}

// The line map's windows, with the phrase breaks the game loads at launch.
class MapWindowLineBreaksTest : public MenuFixture, protected LineBreakJudge {
protected:
    void SetUp() override {
        startDriver({540, 960});
        ASSERT_TRUE(PhraseBreaks::shared().load(GameApp::LINE_BREAKS));
    }
    void TearDown() override {
        PhraseBreaks::shared().clear();
        MenuFixture::TearDown();
    }
};

TEST_F(MapWindowLineBreaksTest, TheStageWindowTheSmallWindowsAndTheReviewWindow) {
    host_->movieReady = true;
    DataManager::getInstance()->addCoin(14);
    openUpTo(0, 3);
    openMap(0);
    run(0.5f);
    tapStation(3);
    run(3);
    ASSERT_NE(stageWindow(), nullptr);
    judgeScene("stage window");
    ASSERT_TRUE(driver_->tapNode("StageSelectScene/#20/#27/Background/AddTimeItem"));
    ASSERT_TRUE(driver_->tapNode("StageSelectScene/#20/#27/Background/ScoreUpItem"));
    run(0.4f);
    ASSERT_NE(smallWindow(), nullptr);
    judgeScene("movie offer");
    map().removeChildByTag(LineMapLayer::TAG_SMALL_WINDOW);
    map().showCoinShortWindow();
    run(0.4f);
    judgeScene("coin shortage");
    map().removeChildByTag(LineMapLayer::TAG_SMALL_WINDOW);
    map().removeChildByTag(LineMapLayer::TAG_STAGE_WINDOW);
    StageManager::getInstance()->setStage(3);
    map().showReviewWindow();
    ASSERT_NE(map().getChildByTag(LineMapLayer::TAG_REVIEW_WINDOW), nullptr);
    run(0.4f);
    judgeScene("review window");
}

}  // namespace
