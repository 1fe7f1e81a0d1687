#include <gtest/gtest.h>

#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "game/menu/LoadingScene.h"
#include "tests/support/LineBreakRules.h"
#include "tests/tutorial/TutorialFixture.h"

using namespace engine;

namespace {

// The windows' texts laid out at their own widths, on a 540 x 960 phone: every line break
// is one a Japanese reader accepts.
class WindowLineBreaksTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        ASSERT_GT(rules_.wordCount(), 0u);
    }
    // Every label under `node`.
    void judgeAll(const Node& node, const std::string& where) {
        if (const auto* label = dynamic_cast<const Label*>(&node)) judge(*label, where);
        for (const Node* child : node.getChildren()) judgeAll(*child, where);
    }
    void judge(const Label& label, const std::string& where) {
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

TEST_F(WindowLineBreaksTest, EveryTrainingWindowAndWhatShowsWithIt) {
    launch({540, 960}, [] { return TitleScene::createScene(); });
    int windows = 0;
    visitEveryScriptWindow([&](Node*, const std::string& step) {
        ++windows;
        judgeAll(*Director::getInstance()->getRunningScene(), step);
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

}  // namespace
