/*
 * Checks the car's grid: where its cells sit, when a passenger counts as inside, which cell a drop
 * snaps to and what counts as a collision. The last tests go on to the points for placing and to
 * the change of a full car. Passengers are positioned relative to cellCorner(column, row), so the
 * expected distances do not depend on where the car stands. Tests that loop over whole rounds call
 * SetUp and TearDown themselves.
 */
#include "tests/round/RoundFixture.h"

#include "engine/nodes/Label.h"

using namespace engine;

class CarGridTest : public RoundFixture {};

TEST_F(CarGridTest, CellsAreCentredInTheBodyWithATwentyPointMargin) {
    // Cells are 70 points wide, so five columns take 350 and a 20 point margin on both sides makes
    // 390. The first cell then starts 350 / 2 = 175 left of the centre at 384.
    const struct { int station; float bodyW, bodyH, firstCellFromCentre; } cars[] = {
        {CAR_5X4, 390, 320, 175},
        {CAR_4X4, 320, 320, 140},
    };
    for (const auto& car : cars) {
        // The framework has already called SetUp once and will call TearDown once more at the end,
        // so the fixture has to bear both being repeated.
        SetUp();
        GameScene& round = start(car.station);
        Node* body = round.getChildByTag(GameScene::TAG_CAR)->getChildByTag(40);
        EXPECT_EQ(body->getContentSize(), Size(car.bodyW, car.bodyH));
        EXPECT_FLOAT_EQ(cellCorner(0, 0).x, 384 - car.firstCellFromCentre);
        EXPECT_FLOAT_EQ(cellCorner(0, 0).y, body->getBoundingBox().getMinY() + 20);
        EXPECT_FLOAT_EQ(cellCorner(1, 1).x - cellCorner(0, 0).x, 70);
        EXPECT_EQ(round.getCells().size(), 4u);
        TearDown();
    }
}

TEST_F(CarGridTest, InsideTheBodyUpToItsEdge) {
    GameScene& round = start(CAR_5X4);
    const Vec2 corner = cellCorner(0, 0);
    // The margin is inclusive: 20 points outside the corner cell still counts as inside, 21 on a
    // single axis does not.
    BlockObj* block = passenger(1, one(), corner - Vec2(20, 20));
    EXPECT_TRUE(round.isInCells(block));
    block->setPosition(corner - Vec2(21, 0));
    EXPECT_FALSE(round.isInCells(block));
    block->setPosition(corner - Vec2(0, 21));
    EXPECT_FALSE(round.isInCells(block));
    block->setPosition(cellCorner(4, 3) + Vec2(20, 20));
    EXPECT_TRUE(round.isInCells(block));
    block->setPosition(cellCorner(4, 3) + Vec2(21, 0));
    EXPECT_FALSE(round.isInCells(block));
}

TEST_F(CarGridTest, DropSnapsToTheNearestCellTiesToTheEarlier) {
    GameScene& round = start(CAR_5X4);
    // Neighbouring corners are 70 apart, so the tie lies at 35: 34 stays in column 0 and 36 goes
    // to column 1. A height of 105 is midway between rows 1 and 2 and goes to row 1.
    const struct { float dx, dy; int column, row; } drops[] = {
        {34, 0, 0, 0}, {36, 0, 1, 0}, {0, 0, 0, 0}, {35, 35, 0, 0}, {-10, 105, 0, 1}};
    for (const auto& d : drops) {
        BlockObj* block = passenger(1, one(), cellCorner(0, 0) + Vec2(d.dx, d.dy));
        round.setCellPosition(block);
        EXPECT_EQ(block->getPosition(), cellCorner(d.column, d.row)) << d.dx << "," << d.dy;
        EXPECT_EQ(block->getName(), "MOVED_BLOCK");
        // The passenger leaves its cells, the round's list and the scene, so the next drop starts
        // from an empty car.
        block->setBlockCellBlank();
        round.removeBlockInCells(block);
        block->removeFromParent();
    }
}

TEST_F(CarGridTest, CellsCollideWithinFortyPointsOnBothAxes) {
    GameScene& round = start(CAR_5X4);
    place(1, one(), 1, 1);
    // Both distances have to be within 40, so 41 on one axis is enough to pass even when the other
    // is 0.
    const struct { float dx, dy; bool collides; } cases[] = {
        {40, 40, true}, {-40, -40, true}, {41, 41, false}, {41, 0, false}, {0, 41, false}, {70, 0, false}};
    for (const auto& c : cases) {
        BlockObj* block = passenger(2, one(), cellCorner(1, 1) + Vec2(c.dx, c.dy));
        EXPECT_EQ(round.isCollisionBlock(block), c.collides) << c.dx << "," << c.dy;
        block->removeFromParent();
    }
}

TEST_F(CarGridTest, PlacingScoresEachCellAndShowsTheSum) {
    for (bool scoreItem : {false, true}) {
        SetUp();
        StageManager::getInstance()->setIsScoreUp(scoreItem);
        GameScene& round = start(CAR_5X4);
        place(4, square(), 0, 0);
        // Four cells give 100 points apiece, and the score item raises that by half to 600.
        EXPECT_EQ(round.getScore(), scoreItem ? 600 : 400);
        auto* text = round.getChildByTag<Label>(GameScene::TAG_FLOATING_SCORE);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), scoreItem ? "+600" : "+400");
        EXPECT_EQ(occupied(), 4);
        TearDown();
    }
}

TEST_F(CarGridTest, AFullCarLocksTheBoardAndAnEmptyCarOpensTwoSecondsLater) {
    GameScene& round = start(CAR_5X2);
    fillCar();
    EXPECT_TRUE(log().contains("！！満員！！"));
    EXPECT_TRUE(round.isFullVehicle());
    EXPECT_TRUE(round.isMoveBlock());
    EXPECT_NE(round.getChildByTag(GameScene::TAG_DOOR_LEFT)->getActionByTag(GameScene::DOOR_ACTION_TAG), nullptr);
    // The two runs bracket the two seconds: still locked at 1.9, open again at 2.1.
    run(1.9f);
    EXPECT_TRUE(round.isMoveBlock());
    run(0.2f);
    EXPECT_FALSE(round.isMoveBlock());
    EXPECT_FALSE(round.isFullVehicle());
    EXPECT_EQ(occupied(), 0);
    EXPECT_TRUE(round.getBlocksInCells().empty());
    ASSERT_EQ(round.getTrainScores().size(), 1u);
    EXPECT_EQ(round.getTrainScores()[0].rideRate, 100);
    // The car's own record holds the ten cells at 100 points, while the 10000 for filling it
    // appears in the round's score alone.
    EXPECT_EQ(round.getTrainScores()[0].score, 1000);
    EXPECT_EQ(round.getScore(), 1000 + 10000);
    EXPECT_EQ(round.getPackedVehicleNum(), 1);
    EXPECT_EQ(round.getChildByTag<Label>(GameScene::TAG_FULL_NUM)->getString(), "1");
}
