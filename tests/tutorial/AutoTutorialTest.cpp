#include "game/autoplay/TourPlayer.h"
#include "tests/tutorial/TutorialFixture.h"

namespace {

class AutoTutorialTest : public TutorialFixture {
protected:
    void TearDown() override {
        tour_.reset();
        TutorialFixture::TearDown();
    }
    std::unique_ptr<TourPlayer> tour_;
    std::vector<std::string> rounds_;
};

// The autoplay player reads and closes every window, does each practice as shown and so
// reaches the area select from a fresh save by itself.
TEST_F(AutoTutorialTest, TheAutoplayPlayerPassesTheTutorialOnItsOwn) {
    show(TitleScene::createScene());
    tour_ = std::make_unique<TourPlayer>([this](const std::string& line) { rounds_.push_back(line); });
    for (int frames = 0; frames < 4 * 60 * 30 && screen() != "AreaSelectScene"; ++frames) frame();
    EXPECT_EQ(screen(), "AreaSelectScene");
    EXPECT_EQ(DataManager::getInstance()->getTutorial(), 2);
    EXPECT_GE(DataManager::getInstance()->getCoin(), 5);  // the gift covers the cheapest item
    ASSERT_EQ(rounds_.size(), 2u);
    EXPECT_EQ(rounds_[0].rfind("round line=0 stage=0 ", 0), 0u) << rounds_[0];
    EXPECT_EQ(rounds_[1].rfind("round line=0 stage=1 ", 0), 0u) << rounds_[1];
    EXPECT_EQ(rounds_[1].find("combos=0"), std::string::npos) << rounds_[1];  // the lesson's pair
}

}  // namespace
