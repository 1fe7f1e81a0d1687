/*
 * Checks how neighbouring passengers form combos, what those add to the score and how picking one
 * up takes them back. The passengers are two by two squares, so a square at column 0 touches one
 * at column 2 along a full edge. place() adds to the combo list, the counter, the light on the
 * pictures and the score together, and down() on a placed passenger has to undo the four in step.
 */
#include "tests/round/RoundFixture.h"

#include "engine/nodes/Label.h"

using namespace engine;

// Fixture combos: 4 with 8 (25 points), 8 with itself (40), 0 with 2 (100).
class ComboTest : public RoundFixture {
protected:
    // The light hangs under the picture, not under the passenger itself, and a passenger without a
    // picture counts as unlit.
    static bool lit(BlockObj* block) {
        Node* picture = block->getChildByTag(BlockObj::TAG_PICTURE);
        return picture && picture->getChildByTag(BlockObj::TAG_LITE);
    }
    std::string counter() const { return round_->getChildByTag<Label>(GameScene::TAG_COMBO_NUM)->getString(); }
};

TEST_F(ComboTest, APairFormsEitherWayRoundWithTheTablesFirstPartnerFirst) {
    for (bool eightFirst : {true, false}) {
        SetUp();
        GameScene& round = start(CAR_5X4);
        BlockObj* first = place(eightFirst ? 8 : 4, square(), 0, 0);
        BlockObj* second = place(eightFirst ? 4 : 8, square(), 2, 0);
        ASSERT_EQ(round.getComboList().size(), 1u);
        const auto& combo = round.getComboList()[0];
        EXPECT_EQ(combo.numberA, 4);
        // The 4 is the first partner whichever square was placed first, so the pointer follows the
        // passenger number and not the order of placing.
        EXPECT_EQ(combo.blockA, eightFirst ? second : first);
        EXPECT_EQ(combo.score, 25);
        EXPECT_EQ(round.getScore(), 800 + 25);
        EXPECT_TRUE(lit(first) && lit(second));
        EXPECT_EQ(counter(), "1");
        TearDown();
    }
}

TEST_F(ComboTest, APassengerPairedWithItsOwnKind) {
    GameScene& round = start(CAR_5X4);
    place(8, square(), 0, 0);
    place(8, square(), 0, 2);
    ASSERT_EQ(round.getComboList().size(), 1u);
    EXPECT_EQ(round.getComboList()[0].score, 40);
}

TEST_F(ComboTest, CornerContactFormsNoCombo) {
    GameScene& round = start(CAR_5X4);
    BlockObj* a = place(4, square(), 0, 0);
    // The first square ends at column 1, row 1, so this one meets it at a single point.
    BlockObj* b = place(8, square(), 2, 2);
    EXPECT_TRUE(round.getComboList().empty());
    EXPECT_FALSE(lit(a) || lit(b));
}

TEST_F(ComboTest, ThePassengerBetweenTwoPartnersFormsTwoAndBreaksBoth) {
    GameScene& round = start(CAR_7X6);
    BlockObj* left = place(4, square(), 0, 0);
    BlockObj* right = place(8, square(), 4, 0);
    BlockObj* keeper = place(8, square(), 4, 2);  // a second combo for `right`
    ASSERT_EQ(round.getComboList().size(), 1u);
    // The middle square touches left for 25 and right for 40, but meets keeper at a corner only,
    // which makes three combos with the one already there.
    BlockObj* middle = place(8, square(), 2, 0);
    EXPECT_EQ(round.getComboList().size(), 3u);
    EXPECT_EQ(counter(), "3");
    const int before = round.getScore();

    down(cellCorner(2, 0) + Vec2(35, 35));  // pick the middle one up
    EXPECT_EQ(round.getComboList().size(), 1u);
    EXPECT_EQ(counter(), "1");
    // Picking it up takes back its four cells as well as both of its combos.
    EXPECT_EQ(round.getScore(), before - 400 - 25 - 40);
    EXPECT_FALSE(lit(middle));
    EXPECT_FALSE(lit(left));
    // One broken combo must not put out a passenger that still belongs to another, here the one
    // with keeper.
    EXPECT_TRUE(lit(right));
    EXPECT_TRUE(lit(keeper));
    up(cellCorner(2, 0) + Vec2(35, 35));
}

TEST_F(ComboTest, TheScoreItemAppliesToEachComboBothWays) {
    StageManager::getInstance()->setIsScoreUp(true);
    GameScene& round = start(CAR_5X4);
    place(4, square(), 0, 0);
    place(8, square(), 2, 0);
    // Half as much again on 25 is 37.5, which is cut to 37.
    EXPECT_EQ(round.getScore(), 600 + 600 + 37);
    down(cellCorner(2, 0) + Vec2(35, 35));
    // Exactly 600 is left, so the amount taken back has to be cut the same way as the amount
    // given.
    EXPECT_EQ(round.getScore(), 600);
    up(cellCorner(2, 0) + Vec2(35, 35));
}
