/*
 * Checks the geometry of the car's grid and what a drop on it does to the round. The geometry
 * tests put loose one-cell sprites at chosen offsets from a cell corner and ask carGrid()
 * directly, with no drag involved. The later tests go through the fixture's drags and placements,
 * then read the score, the lock and the tallies from play(). Positions are those of a passenger's
 * lower-left corner, and cells lie 70 points apart.
 */
#include "engine/nodes/Label.h"
#include "game/round/PassengerListener.h"
#include "tests/round/RoundFixture.h"

using namespace engine;

// Sprites of passengers that no round serves: the car's geometry alone is looked at.
class CarGridTest : public RoundFixture {
protected:
    struct Untouched : PassengerListener {
        bool onPickedUp(BlockObj&, const Vec2&, Touch::Kind) override { return false; }
        void onDragged(BlockObj&, const Vec2&) override {}
        void onDropped(BlockObj&) override {}
        void onCancelled(BlockObj&) override {}
        void onWobbled(BlockObj&) override {}
    };
    // The sprite becomes a child of the round's scene, so the pointer is good only until
    // removeFromParent or the end of that round. It is never placed through the round, only drawn
    // over the car.
    BlockObj* oneCell(Vec2 at) {
        BlockObj* block = BlockObj::create(-1, PassengerKind{22, 1, 1, {0}, {0}, ""}, untouched_);
        block->setPosition(at);
        round_->addChild(block, GameScene::TAG_BLOCK, GameScene::TAG_BLOCK);
        return block;
    }
    // A member rather than a local of oneCell, so the listener outlasts the call that hands it to
    // a sprite.
    Untouched untouched_;
};

TEST_F(CarGridTest, CellsAreCentredInTheBodyWithATwentyPointMargin) {
    // The body is the cells plus 20 points on each side: five columns give 5 * 70 + 40 = 390 and
    // start 5 * 70 / 2 = 175 left of the centre at x 384.
    const struct {
        int station;
        float bodyW, bodyH, firstCellFromCentre;
    } cars[] = {
        {CAR_5X4, 390, 320, 175},
        {CAR_4X4, 320, 320, 140},
    };
    for (const auto& car : cars) {
        // The framework has already run SetUp once and runs TearDown after the body; this extra
        // pair gives each car a fresh round.
        SetUp();
        GameScene& round = start(car.station);
        Node* body = round.getChildByTag(GameScene::TAG_CAR)->getChildByTag(40);
        EXPECT_EQ(body->getContentSize(), Size(car.bodyW, car.bodyH));
        EXPECT_FLOAT_EQ(cellCorner(0, 0).x, 384 - car.firstCellFromCentre);
        EXPECT_FLOAT_EQ(cellCorner(0, 0).y, body->getBoundingBox().getMinY() + 20);
        EXPECT_FLOAT_EQ(cellCorner(1, 1).x - cellCorner(0, 0).x, 70);
        EXPECT_NE(round.carGrid().cellSprite(0, 3), nullptr);
        EXPECT_EQ(round.carGrid().cellSprite(0, 4), nullptr);
        TearDown();
    }
}

TEST_F(CarGridTest, InsideTheBodyUpToItsEdge) {
    GameScene& round = start(CAR_5X4);
    const Vec2 corner = cellCorner(0, 0);
    // Twenty points out puts the sprite's edge exactly on the body's edge, which still counts as
    // inside; one point more on either axis is outside.
    BlockObj* block = oneCell(corner - Vec2(20, 20));
    EXPECT_TRUE(round.carGrid().contains(*block));
    block->setPosition(corner - Vec2(21, 0));
    EXPECT_FALSE(round.carGrid().contains(*block));
    block->setPosition(corner - Vec2(0, 21));
    EXPECT_FALSE(round.carGrid().contains(*block));
    // The far side works the same: the cell's own 70 points plus 20 reach the top right edge of
    // the body.
    block->setPosition(cellCorner(4, 3) + Vec2(20, 20));
    EXPECT_TRUE(round.carGrid().contains(*block));
    block->setPosition(cellCorner(4, 3) + Vec2(21, 0));
    EXPECT_FALSE(round.carGrid().contains(*block));
}

TEST_F(CarGridTest, DropSnapsToTheNearestCellTiesToTheEarlier) {
    GameScene& round = start(CAR_5X4);
    // Halfway is 35 points. At (35, 35) four cells are equally near and (0, 0) wins; at (-10, 105)
    // rows 1 and 2 are both 35 away and row 1 wins.
    const struct {
        float dx, dy;
        int column, row;
    } drops[] = {{34, 0, 0, 0}, {36, 0, 1, 0}, {0, 0, 0, 0}, {35, 35, 0, 0}, {-10, 105, 0, 1}};
    for (const auto& d : drops) {
        BlockObj* block = oneCell(cellCorner(0, 0) + Vec2(d.dx, d.dy));
        EXPECT_EQ(round.carGrid().snapCell(*block), (CellIndex{d.column, d.row})) << d.dx << "," << d.dy;
        block->removeFromParent();
    }
}

TEST_F(CarGridTest, CellsCollideWithinFortyPointsOnBothAxes) {
    GameScene& round = start(CAR_5X4, {22});
    place(1, 1);
    // Both axes must be within 40 for a collision, so (41, 0) is free although the rows match. A
    // direct neighbour, 70 away, never collides.
    const struct {
        float dx, dy;
        bool collides;
    } cases[] = {{40, 40, true}, {-40, -40, true}, {41, 41, false},
                 {41, 0, false}, {0, 41, false},   {70, 0, false}};
    for (const auto& c : cases) {
        BlockObj* block = oneCell(cellCorner(1, 1) + Vec2(c.dx, c.dy));
        EXPECT_EQ(round.carGrid().collides(*block, round.play().car()), c.collides) << c.dx << "," << c.dy;
        block->removeFromParent();
    }
}

TEST_F(CarGridTest, ADropSnapsToTheNearestCellAndScoresEachCell) {
    for (bool scoreItem : {false, true}) {
        SetUp();
        StageManager::getInstance()->setIsScoreUp(scoreItem);
        GameScene& round = start(CAR_5X4, {4});
        BlockObj* block = waiting();
        const Size box = block->getContentSize();
        // The mouse holds the passenger by its centre, so half the box brings its corner to the
        // cell. The extra 30 points stay under the halfway 35 and snap back.
        drag(waitingCentre(), cellCorner(1, 1) + Vec2(box.width / 2 + 30, box.height / 2 - 30));
        EXPECT_EQ(block->getPosition(), cellCorner(1, 1));
        EXPECT_EQ(block->getName(), "MOVED_BLOCK");
        // Four cells at 100 points each make 400, or 150 each with the score item.
        EXPECT_EQ(round.play().score(), scoreItem ? 600 : 400);
        auto* text = round.getChildByTag<Label>(GameScene::TAG_FLOATING_SCORE);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), scoreItem ? "+600" : "+400");
        EXPECT_EQ(occupied(), 4);
        TearDown();
    }
}

TEST_F(CarGridTest, AFullCarLocksTheBoardAndAnEmptyCarOpensTwoSecondsLater) {
    GameScene& round = start(CAR_5X2, std::vector<int>(10, 22));
    fillCar();
    EXPECT_TRUE(log().contains("！！満員！！"));
    EXPECT_TRUE(round.play().isCarFull());
    EXPECT_TRUE(round.play().isLocked());
    EXPECT_NE(round.getChildByTag(GameScene::TAG_DOOR_LEFT)->getActionByTag(GameScene::DOOR_ACTION_TAG),
              nullptr);
    run(1.9f);
    EXPECT_TRUE(round.play().isLocked());
    run(0.2f);
    EXPECT_FALSE(round.play().isLocked());
    EXPECT_FALSE(round.play().isCarFull());
    EXPECT_EQ(occupied(), 0);
    EXPECT_TRUE(round.play().inCar().empty());
    ASSERT_EQ(round.play().tallies().size(), 1u);
    EXPECT_EQ(round.play().tallies()[0].rideRate, 100);
    EXPECT_EQ(round.play().tallies()[0].score, 1000);
    // The tally keeps the ten cells' 1000 points alone, while the round's score also gains 10000
    // for the full car.
    EXPECT_EQ(round.play().score(), 1000 + 10000);
    EXPECT_EQ(round.play().fullCars(), 1);
    EXPECT_EQ(round.getChildByTag<Label>(GameScene::TAG_FULL_NUM)->getString(), "1");
}

// The car's guide text goes with the first passenger placed; the next car brings its own.
TEST_F(CarGridTest, TheGuideGoesWithTheFirstPassengerAndComesBackWithAnEmptyCar) {
    GameScene& round = start(CAR_5X2, std::vector<int>(10, 22));
    // Looked up anew at each call, because a pointer kept from the first car would not show what
    // the next one has.
    const auto guide = [&round] { return round.carGrid().getBody()->getChildByName(CarGrid::GUIDE_NAME); };
    ASSERT_NE(guide(), nullptr);
    EXPECT_TRUE(guide()->isVisible());
    place(0, 0);
    EXPECT_FALSE(guide()->isVisible());
    fillCar();
    run(2.1f);
    ASSERT_NE(guide(), nullptr);
    EXPECT_TRUE(guide()->isVisible());
}
