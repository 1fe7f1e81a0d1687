/*
 * Checks when neighbouring passengers form a combo, what it scores and when it is undone. Each
 * test places passengers through the fixture, then compares the standing combos in play() with
 * what the scene shows: the lit pictures and the counter label. Picking a passenger up with down()
 * must take back its own points and those of its combos, and the up() that follows ends the touch.
 */
#include "engine/nodes/Label.h"
#include "tests/round/RoundFixture.h"

using namespace engine;

// Fixture combos: 4 with 8 (25 points), 8 with itself (40), 0 with 2 (100).
class ComboTest : public RoundFixture {
protected:
    static bool lit(BlockObj* block) {
        Node* picture = block->getChildByTag(BlockObj::TAG_PICTURE);
        return picture && picture->getChildByTag(BlockObj::TAG_LITE);
    }
    std::string counter() const {
        return round_->getChildByTag<Label>(GameScene::TAG_COMBO_NUM)->getString();
    }
};

TEST_F(ComboTest, APairFormsEitherWayRoundWithTheTablesFirstPartnerFirst) {
    for (bool eightFirst : {true, false}) {
        SetUp();
        GameScene& round = start(CAR_5X4, {eightFirst ? 8 : 4, eightFirst ? 4 : 8});
        BlockObj* first = place(0, 0);
        BlockObj* second = place(2, 0);
        ASSERT_EQ(round.play().combos().size(), 1u);
        const StandingCombo& combo = round.play().combos()[0];
        EXPECT_EQ(combo.numberA, 4);
        // Side A belongs to passenger number 4 whatever the order of placing, so with 8 placed
        // first it is the second passenger's id.
        EXPECT_EQ(combo.passengerA, eightFirst ? second->id() : first->id());
        EXPECT_EQ(combo.score, 25);
        EXPECT_EQ(round.play().score(), 800 + 25);
        EXPECT_TRUE(lit(first) && lit(second));
        EXPECT_EQ(counter(), "1");
        TearDown();
    }
}

TEST_F(ComboTest, APassengerPairedWithItsOwnKind) {
    GameScene& round = start(CAR_5X4, {8, 8});
    place(0, 0);
    place(0, 2);
    ASSERT_EQ(round.play().combos().size(), 1u);
    EXPECT_EQ(round.play().combos()[0].score, 40);
}

TEST_F(ComboTest, CornerContactFormsNoCombo) {
    GameScene& round = start(CAR_5X4, {4, 8});
    BlockObj* a = place(0, 0);
    BlockObj* b = place(2, 2);
    EXPECT_TRUE(round.play().combos().empty());
    EXPECT_FALSE(lit(a) || lit(b));
}

TEST_F(ComboTest, ThePassengerBetweenTwoPartnersFormsTwoAndBreaksBoth) {
    GameScene& round = start(CAR_7X6, {4, 8, 8, 8});
    BlockObj* left = place(0, 0);
    BlockObj* right = place(4, 0);
    BlockObj* keeper = place(4, 2);  // a second combo for `right`
    ASSERT_EQ(round.play().combos().size(), 1u);
    BlockObj* middle = place(2, 0);
    // The middle 8 adds a pair with the 4 on its left (25) and one with the 8 on its right (40) to
    // the combo already standing.
    EXPECT_EQ(round.play().combos().size(), 3u);
    EXPECT_EQ(counter(), "3");
    const int before = round.play().score();

    down(onCell(2, 0));  // pick the middle one up
    EXPECT_EQ(round.play().combos().size(), 1u);
    EXPECT_EQ(counter(), "1");
    // The 400 for its four cells goes along with both combos, 465 in all. The right passenger
    // stays lit because its combo with the keeper still stands.
    EXPECT_EQ(round.play().score(), before - 400 - 25 - 40);
    EXPECT_FALSE(lit(middle));
    EXPECT_FALSE(lit(left));
    EXPECT_TRUE(lit(right));
    EXPECT_TRUE(lit(keeper));
    up(onCell(2, 0));
}

TEST_F(ComboTest, TheScoreItemAppliesToEachComboBothWays) {
    StageManager::getInstance()->setIsScoreUp(true);
    GameScene& round = start(CAR_5X4, {4, 8});
    place(0, 0);
    place(2, 0);
    // One and a half times 25 is 37.5, counted as 37. The same 37 must come off again, or the
    // score would not return to exactly 600.
    EXPECT_EQ(round.play().score(), 600 + 600 + 37);
    down(onCell(2, 0));
    EXPECT_EQ(round.play().score(), 600);
    up(onCell(2, 0));
}
