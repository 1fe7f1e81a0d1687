/*
 * Plays through what a touch can do to a passenger: mirror it, place it, throw it away, pick it up
 * again or leave it where it was. The fixture's tap, drag, down, move and up drive the round, and
 * the tests read back position, scale, draw order, name, score and lock. The name tells the states
 * apart: "MoveBlock" is the waiting passenger, "MOVED_BLOCK" one placed in the car. Whatever ends
 * a touch without a placement must leave the board unlocked. Tests that loop over cases start a
 * fresh round for each.
 */
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "tests/round/RoundFixture.h"

using namespace engine;

class PassengerTest : public RoundFixture {
protected:
    // Keeps the order of the cells, so comparing two results also compares their order.
    std::vector<std::pair<int, int>> cellsOf(const BlockObj* block) const {
        std::vector<std::pair<int, int>> cells;
        for (const auto& c : block->getBlockCells()) cells.emplace_back(c.x, c.y);
        return cells;
    }
};

TEST_F(PassengerTest, TappingTheWaitingPassengerMirrorsItAndTappingAgainRestoresIt) {
    start(CAR_5X4);
    BlockObj* block = waiting();
    ASSERT_NE(block, nullptr);
    const Vec2 at = block->getPosition();
    const auto cells = cellsOf(block);
    auto mirrored = cells;
    // Mirrors each column within the width: in a passenger three cells wide, columns 0, 1, 2
    // become 2, 1, 0. The rows stay as they are.
    for (auto& [x, y] : mirrored) x = block->getBlockWidth() - 1 - x;
    tap(waitingCentre());
    EXPECT_EQ(cellsOf(block), mirrored);
    EXPECT_TRUE(block->isFlippedBlock());
    EXPECT_EQ(block->getPosition(), at);
    EXPECT_FLOAT_EQ(block->getScale(), 0.5f);
    EXPECT_FALSE(round_->play().isLocked());
    tap(waitingCentre());
    EXPECT_EQ(cellsOf(block), cells);
}

TEST_F(PassengerTest, ADropOutsideEverythingSendsThePassengerBack) {
    start(CAR_5X4);
    BlockObj* block = waiting();
    const Vec2 at = block->getPosition();
    // This point lies over neither the car nor the trash box, so the passenger returns to its
    // waiting place at half scale.
    drag(waitingCentre(), {60, 500});
    EXPECT_TRUE(log().contains("マス領域外"));
    EXPECT_EQ(block->getPosition(), at);
    EXPECT_FLOAT_EQ(block->getScale(), 0.5f);
    EXPECT_EQ(block->getLocalZOrder(), GameScene::TAG_BLOCK);
    EXPECT_FALSE(round_->play().isLocked());
}

TEST_F(PassengerTest, ADropIntoTheCarPlacesItAndBringsTheNextPassenger) {
    start(CAR_5X4, {4});
    BlockObj* block = waiting();
    BlockObj* following = next();
    const Size box = block->getContentSize();
    // Ten points off on each axis is well under half a cell, so the passenger still lands exactly
    // on (1, 1).
    drag(waitingCentre(), cellCorner(1, 1) + Vec2(box.width / 2 + 10, box.height / 2 - 10));
    EXPECT_EQ(block->getPosition(), cellCorner(1, 1));
    EXPECT_EQ(block->getName(), "MOVED_BLOCK");
    EXPECT_EQ(waiting(), following);
    EXPECT_FLOAT_EQ(following->getScale(), 0.5f);
    EXPECT_NE(next(), nullptr);
    EXPECT_EQ(round_->play().score(), 400);
}

TEST_F(PassengerTest, ThrowingTheWaitingPassengerAwayBringsTheNextOne) {
    start(CAR_5X4);
    // The round drops its own hold once the throw is over; without this reference the getParent
    // check at the end would read a freed object.
    RefPtr<BlockObj> block = waiting();  // kept alive to see it leave the round
    BlockObj* following = next();
    Node* trash = round_->getChildByTag(GameScene::TAG_TRASH);
    Node* pool = round_->getChildByTag(GameScene::TAG_POOL);
    const Rect box = trash->getBoundingBox();
    // With no picture the box has no size, and there would be nothing to drop on.
    if (box.size.width == 0) GTEST_SKIP() << "needs the built trash box picture";
    // Five points inside the upper right corner of the trash box, a spot that must not lie in the
    // pool's box as well.
    Vec2 target(box.getMaxX() - 5, box.getMaxY() - 5);
    ASSERT_FALSE(pool->getBoundingBox().containsPoint(target));
    drag(waitingCentre(), target);
    EXPECT_TRUE(log().contains("ゴミ箱"));
    EXPECT_TRUE(log().contains("捨てた数:1"));
    EXPECT_EQ(waiting(), following);
    // The next passenger is already waiting while the thrown one is still on screen, until the 0.6
    // seconds below have passed.
    EXPECT_EQ(block->getLocalZOrder(), GameScene::TAG_BLOCK_THROWN);
    EXPECT_LT(block->getLocalZOrder(), trash->getLocalZOrder());  // the box's sign stays in sight
    EXPECT_EQ(static_cast<Sprite*>(trash)->getPictureName(), "pzl/delete_btn01.png");
    run(0.6f);
    EXPECT_EQ(block->getParent(), nullptr);
    EXPECT_EQ(static_cast<Sprite*>(trash)->getPictureName(), "pzl/delete_btn00.png");
}

TEST_F(PassengerTest, PickingUpAPlacedPassengerShowsAndTakesItsPoints) {
    for (bool scoreItem : {false, true}) {
        SetUp();
        StageManager::getInstance()->setIsScoreUp(scoreItem);
        GameScene& round = start(CAR_5X4, {4});
        BlockObj* block = place(2, 1);
        const int placed = round.play().score();
        down(onCell(2, 1));
        EXPECT_EQ(round.play().score(), placed - (scoreItem ? 600 : 400));
        bool shown = false;
        // The label is found by its text among all children; the cast gives null for those that
        // are not labels, and these are skipped.
        for (Node* child : round.getChildren()) {
            auto* label = dynamic_cast<Label*>(child);
            shown |= label && label->getString() == (scoreItem ? "-600" : "-400");
        }
        EXPECT_TRUE(shown);
        EXPECT_EQ(occupied(), 0);
        // Let go where it came from: it takes its cells and points again.
        move(cellCorner(2, 1) + Vec2(70, 70));
        // The held passenger is centred on the mouse and is 140 points wide and high, so a touch
        // 70 points in from the corner of (2, 1) puts it back on that cell.
        up(cellCorner(2, 1) + Vec2(70, 70));
        EXPECT_TRUE(log().contains("移動してない"));
        EXPECT_EQ(round.play().score(), placed);
        EXPECT_EQ(block->getPosition(), cellCorner(2, 1));
        TearDown();
    }
}

TEST_F(PassengerTest, TouchingATransparentCornerOfAPlacedPassengerDoesNothing) {
    GameScene& round = start(CAR_5X4, {1});
    BlockObj* block = place(0, 0);  // an L: (0, 0) (1, 0) (2, 0) (0, 1)
    // Cell (2, 1) is inside the L's 3 x 2 box but not one of its cells. In the car such a touch
    // must not pick the passenger up, unlike in the waiting place.
    down(onCell(2, 1));
    EXPECT_TRUE(log().contains("透過部分"));
    EXPECT_FALSE(round.play().isLocked());
    EXPECT_EQ(block->getLocalZOrder(), GameScene::TAG_BLOCK);
    up(onCell(2, 1));
}

TEST_F(PassengerTest, TheNextPassengerCannotBeMovedYet) {
    GameScene& round = start(CAR_5X4);
    BlockObj* following = next();
    const Vec2 at = following->getPosition();
    // The content size is unscaled, so only a small share of it is added to stay on a passenger
    // that may be drawn smaller.
    tap(following->getPosition() +
        Vec2(following->getContentSize().width * 0.15f, following->getContentSize().height * 0.15f));
    auto* text = round.getChildByTag<Label>(GameScene::TAG_NOT_YET);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "まだ動かせないよ!!");
    const float y = text->getPositionY();
    // The text rises while it is shown and removes itself; 1.1 seconds after the tap it is gone.
    run(0.5f);
    EXPECT_GT(text->getPositionY(), y);
    EXPECT_EQ(following->getPosition(), at);
    EXPECT_FALSE(round.play().isLocked());
    run(0.6f);
    EXPECT_EQ(round.getChildByTag(GameScene::TAG_NOT_YET), nullptr);
}

TEST_F(PassengerTest, ReturnFromTheBackgroundRepairsADraggedPassenger) {
    GameScene& round = start(CAR_5X4);
    BlockObj* block = waiting();
    const Vec2 at = block->getPosition();
    down(waitingCentre());
    move({300, 300});
    EXPECT_EQ(block->getLocalZOrder(), GameScene::TAG_BLOCK_DRAGGED);
    // Called in the middle of the drag, with no up() before it: the return itself must put the
    // passenger back and release the lock.
    round.gameForeground();
    EXPECT_EQ(block->getPosition(), at);
    EXPECT_FLOAT_EQ(block->getScale(), 0.5f);
    EXPECT_EQ(block->getLocalZOrder(), GameScene::TAG_BLOCK);
    EXPECT_EQ(block->getName(), "MoveBlock");
    EXPECT_FALSE(round.play().isLocked());
}

// A trip to the background while the thrown passenger still shrinks must find the one being dragged.
TEST_F(PassengerTest, ReturnFromTheBackgroundDuringAThrowRepairsTheNewWaitingPassenger) {
    GameScene& round = start(CAR_5X4);
    const Rect box = round.getChildByTag(GameScene::TAG_TRASH)->getBoundingBox();
    if (box.size.width == 0) GTEST_SKIP() << "needs the built trash box picture";
    auto waitingCount = [&] {
        int n = 0;
        for (Node* child : round.getChildren()) n += child->getName() == "MoveBlock";
        return n;
    };
    drag(waitingCentre(), {box.getMaxX() - 5, box.getMaxY() - 5});
    // The thrown passenger must lose the name "MoveBlock" at once, while it is still a child of
    // the round. Otherwise a search by name could find it instead of the new waiting one.
    EXPECT_EQ(waitingCount(), 1);
    BlockObj* block = waiting();
    const Vec2 at = block->getPosition();
    down(waitingCentre());
    move({300, 300});
    frame();
    ASSERT_EQ(block->getLocalZOrder(), GameScene::TAG_BLOCK_DRAGGED);
    round.gameForeground();
    EXPECT_EQ(block->getPosition(), at);
    EXPECT_EQ(block->getLocalZOrder(), GameScene::TAG_BLOCK);
    EXPECT_FALSE(round.play().isLocked());
    // Lets the throw finish, to show that its end does not remove the repaired passenger or bring
    // in a further one.
    run(0.6f);
    EXPECT_EQ(waitingCount(), 1);
}

// The waiting passenger is small: a touch anywhere in its box takes it, the transparent
// corners of an L included (here a tap, which mirrors it).
TEST_F(PassengerTest, TheWaitingPassengerTakesATouchAnywhereInItsBox) {
    // The L's box is 3 x 2 cells, so the share (0.9, 0.75) falls in column 2 (2.7) and row 1
    // (1.5), where it has no cell.
    const struct {
        const char* where;
        Vec2 share;  // of the box, from its lower-left corner
    } corners[] = {
        {"lower left", {0.05f, 0.05f}},
        {"lower right", {0.95f, 0.05f}},
        {"upper left", {0.05f, 0.95f}},
        {"upper right, no cell there", {0.95f, 0.95f}},
        {"centre right, no cell there", {0.9f, 0.75f}},
    };
    for (const auto& c : corners) {
        SCOPED_TRACE(c.where);
        // A second tap on the same passenger would mirror it back, so each corner needs a new one.
        SetUp();
        start(CAR_5X4, {1});  // an L: (0, 0) (1, 0) (2, 0) (0, 1)
        BlockObj* block = waiting();
        // The bounding box is the scaled one in the round's coordinates, so the shares fall on the
        // passenger as it is drawn.
        const Rect box = block->getBoundingBox();
        tap(box.origin + Vec2(box.size.width * c.share.x, box.size.height * c.share.y));
        EXPECT_TRUE(block->isFlippedBlock());
        TearDown();
    }
}
