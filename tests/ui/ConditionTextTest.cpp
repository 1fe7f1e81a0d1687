#include <gtest/gtest.h>

#include "game/rules/Condition.h"
#include "game/session/StageManager.h"
#include "game/ui/ConditionText.h"

namespace {

// Every window says a number the same way: scores grouped by threes as the header shows
// them, a ride rate with its percent sign and the car it is measured on.
TEST(ConditionTextTest, EveryTableWritesItsNumberInTheOneForm) {
    using SM = StageManager;
    const struct {
        int type, target;
        const char *stageWindow, *stageStar, *pauseWindow, *pauseStar;
    } cases[] = {
        {0, 23500, "制限時間内にスコア23,500以上にする", "スコア\n23,500以上", "スコア23,500以上にする",
         "スコア23,500以上"},
        {0, 700, "制限時間内にスコア700以上にする", "スコア\n700以上", "スコア700以上にする",
         "スコア700以上"},
        {1, 100, "制限時間内に1両目の乗車率100%以上にする", "1両目の乗車率\n100%以上",
         "1両目の乗車率100%以上にする", "1両目の乗車率100%以上"},
        {2, 3, "制限時間内に満員車両3以上にする", "満員車両\n3以上", "満員車両3以上にする", "満員車両3以上"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stageWindow);
        const Condition record = Condition{c.type, c.target};
        EXPECT_EQ(ConditionText::clear(SM::CLEAR_CONDITIONS, record), c.stageWindow);
        EXPECT_EQ(ConditionText::achievement(SM::ACHIEVEMENT_CONDITIONS, record), c.stageStar);
        EXPECT_EQ(ConditionText::clear(SM::CLEAR_CONDITIONS_FOR_GAMESCENE, record), c.pauseWindow);
        EXPECT_EQ(ConditionText::achievement(SM::ACHIEVEMENT_CONDITIONS_FOR_GAMESCENE, record), c.pauseStar);
    }
    // A clear condition of the combo type, or any unknown type, has no words.
    EXPECT_EQ(ConditionText::clear(SM::CLEAR_CONDITIONS, Condition{3, 1}), "");
    EXPECT_EQ(ConditionText::achievement(SM::ACHIEVEMENT_CONDITIONS, Condition{7, 1}), "");
}

}  // namespace
