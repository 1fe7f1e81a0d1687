#include <algorithm>

#include "engine/backend/Backend.h"
#include "engine/nodes/DrawNode.h"
#include "game/progress/PlaySettings.h"
#include "game/round/LandingPreview.h"
#include "game/round/PassengerHand.h"
#include "tests/round/RoundFixture.h"

using namespace engine;

class LandingPreviewTest : public RoundFixture {
protected:
    static std::vector<CellIndex> sorted(std::vector<CellIndex> cells) {
        std::sort(cells.begin(), cells.end(),
                  [](CellIndex a, CellIndex b) { return std::pair(a.row, a.column) < std::pair(b.row, b.column); });
        return cells;
    }
    std::vector<CellIndex> cellsHeldBy(int id) const {
        std::vector<CellIndex> cells;
        const CarModel& car = round_->play().car();
        for (int r = 0; r < car.rows(); ++r) {
            for (int k = 0; k < car.columns(); ++k) {
                if (car.occupant(k, r) == id) cells.push_back({k, r});
            }
        }
        return sorted(cells);
    }
};

// The mark is the drop: wherever the L (cells (0,0) (1,0) (2,0) (0,1)) is held over the 5 x 4
// car, the cells marked are those it then takes, or it is marked as not landing and does not.
TEST_F(LandingPreviewTest, TheMarkedCellsAreTheCellsTheDropTakes) {
    const struct Case {
        const char* what;
        std::vector<std::pair<int, int>> taken;  // one-cell passengers placed first
        CellIndex corner;                        // where the L's lower-left corner is held
        Vec2 off;                                // and how far from that cell's corner
        std::vector<CellIndex> marked;
        bool fits;
    } cases[] = {
        {"on its cell", {}, {0, 0}, {0, 0}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}}, true},
        {"a little off, snapped", {}, {1, 1}, {24, -20}, {{1, 1}, {2, 1}, {3, 1}, {1, 2}}, true},
        {"in the margin", {}, {0, 0}, {-15, -15}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}}, true},
        {"against the top right", {}, {2, 2}, {0, 0}, {{2, 2}, {3, 2}, {4, 2}, {2, 3}}, true},
        {"beside a taken cell", {{3, 0}}, {0, 0}, {0, 0}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}}, true},
        {"over a taken cell", {{1, 0}}, {0, 0}, {0, 0}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}}, false},
        {"past the right edge", {}, {3, 0}, {0, 0}, {{3, 0}, {4, 0}, {5, 0}, {3, 1}}, false},
        {"past the top edge", {}, {0, 3}, {0, 0}, {{0, 3}, {1, 3}, {2, 3}, {0, 4}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        std::vector<int> kinds(c.taken.size(), 22);
        kinds.push_back(1);
        start(CAR_5X4, kinds);
        for (const auto& [column, row] : c.taken) place(column, row);
        BlockObj* block = waiting();
        ASSERT_NE(block, nullptr);
        const int id = block->id();
        const Size box = block->getContentSize();
        const Vec2 to = cellCorner(c.corner.column, c.corner.row) + c.off + Vec2(box.width / 2, box.height / 2);
        down(waitingCentre());
        frame();
        move(to);
        frame();
        const LandingPreview& preview = round_->preview();
        EXPECT_TRUE(preview.isShown());
        EXPECT_EQ(sorted(preview.marked()), sorted(c.marked));
        EXPECT_EQ(preview.marksFit(), c.fits);
        up(to);
        frame();
        EXPECT_FALSE(preview.isShown());
        EXPECT_EQ(cellsHeldBy(id), c.fits ? sorted(c.marked) : std::vector<CellIndex>{});
        TearDown();
    }
}

// Away from the car only the car's cells are outlined; the drag over, nothing is drawn.
TEST_F(LandingPreviewTest, AwayFromTheCarNothingIsMarked) {
    start(CAR_5X4, {1});
    down(waitingCentre());
    frame();
    move({100, 300});
    frame();
    EXPECT_TRUE(round_->preview().isShown());
    EXPECT_TRUE(round_->preview().marked().empty());
    up({100, 300});
    frame();
    EXPECT_FALSE(round_->preview().isShown());
}

// A finger lifts the passenger 110 points above itself, its lowest edge there, unless the
// settings turn that off; a mouse keeps it centred. The drop lands where it is drawn.
TEST_F(LandingPreviewTest, AFingerLiftsThePassengerAboveItselfAndTheDropFollows) {
    const struct {
        const char* what;
        Touch::Kind kind;
        bool liftOn;
        float below;  // from the touch down to the passenger's lower edge
    } cases[] = {
        {"mouse", Touch::Kind::Mouse, true, 70},
        {"finger", Touch::Kind::Finger, true, -PassengerHand::FINGER_LIFT},
        {"finger, lift off", Touch::Kind::Finger, false, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        PlaySettings::setLiftsForFinger(c.liftOn);
        start(CAR_5X4, {1});
        BlockObj* block = waiting();
        const int id = block->id();
        const Size box = block->getContentSize();
        // The touch that puts the L's lower-left corner on cell (1, 1).
        const Vec2 to = cellCorner(1, 1) + Vec2(box.width / 2, c.below);
        driver().touchDown(waitingCentre(), c.kind);
        frame();
        move(to);
        frame();
        EXPECT_EQ(block->getPosition(), cellCorner(1, 1));
        EXPECT_EQ(sorted(round_->preview().marked()), sorted({{1, 1}, {2, 1}, {3, 1}, {1, 2}}));
        up(to);
        frame();
        EXPECT_EQ(cellsHeldBy(id), sorted({{1, 1}, {2, 1}, {3, 1}, {1, 2}}));
        TearDown();
    }
}

// Between two steps the passenger and its preview follow the newest touch, but the round
// takes no move until the step.
TEST_F(LandingPreviewTest, BetweenStepsOnlyThePictureFollowsTheTouch) {
    start(CAR_5X4, {1});
    BlockObj* block = waiting();
    const int id = block->id();
    const Size box = block->getContentSize();
    down(waitingCentre());
    frame();
    int moves = 0;
    GameScene::setMoveObserver([&moves](const Round&, const RoundMove&) { ++moves; });
    const Vec2 to = cellCorner(1, 1) + Vec2(box.width / 2, box.height / 2);
    driver().getBackend()->touchFollow(to);
    EXPECT_EQ(block->getPosition(), cellCorner(1, 1));
    EXPECT_EQ(sorted(round_->preview().marked()), sorted({{1, 1}, {2, 1}, {3, 1}, {1, 2}}));
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(round_->play().held(), id);
    up(to);
    frame();
    GameScene::setMoveObserver({});
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(cellsHeldBy(id), sorted({{1, 1}, {2, 1}, {3, 1}, {1, 2}}));
}

// The preview is drawn again only when it would differ: a drag within the cell keeps the
// drawing, while a car that slides under a held passenger takes its lines and marks along.
TEST_F(LandingPreviewTest, ThePreviewKeepsItsDrawingUntilTheCarOrTheMarkMoves) {
    start(CAR_5X4, {1});
    const Size box = waiting()->getContentSize();
    const Vec2 to = cellCorner(1, 1) + Vec2(box.width / 2, box.height / 2);
    down(waitingCentre());
    frame();
    move(to);
    frame();
    std::vector<const DrawNode*> canvases;
    std::vector<std::vector<Vertex>> drawn;
    for (const char* name : {"LandingPreview", "LandingPreviewMarks"}) {
        canvases.push_back(round_->getChildByName<DrawNode>(name));
        ASSERT_NE(canvases.back(), nullptr) << name;
        drawn.push_back(canvases.back()->getVertices());
        ASSERT_FALSE(drawn.back().empty()) << name;
    }
    move(to + Vec2(3, 2));
    frame();
    for (size_t c = 0; c < canvases.size(); ++c) EXPECT_EQ(canvases[c]->getVertices(), drawn[c]);

    Node* car = round_->carGrid().getContainer();
    car->setPosition(car->getPosition() + Vec2(5, 0));
    move(to + Vec2(4, 2));
    frame();
    EXPECT_EQ(sorted(round_->preview().marked()), sorted({{1, 1}, {2, 1}, {3, 1}, {1, 2}}));
    for (size_t c = 0; c < canvases.size(); ++c) {
        const std::vector<Vertex>& moved = canvases[c]->getVertices();
        ASSERT_EQ(moved.size(), drawn[c].size());
        for (size_t i = 0; i < moved.size(); ++i) EXPECT_EQ(moved[i].position, drawn[c][i].position + Vec2(5, 0));
    }
    up(to);
    frame();
}
