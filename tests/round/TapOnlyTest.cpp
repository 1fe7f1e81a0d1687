/*
 * Drives a round with taps alone and checks the holding, turning, aiming, dropping, throwing and
 * putting back of passengers. Each tap goes through tapAt, which also advances a frame, and the
 * helpers then read the new state from the round. Dropping takes two taps on the same spot, the
 * first to aim and the second to let go, so the points from aim depend on who is held at that
 * moment. The last test combines these steps into a loop that plays until the result window
 * appears.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "game/progress/PlaySettings.h"
#include "game/round/LandingPreview.h"
#include "tests/round/RoundFixture.h"

using namespace engine;
using Place = RoundPassenger::Place;

namespace {

// Tap-only play: every touch goes down and comes up before the next frame, so nothing is
// ever held down across frames.
class TapOnlyTest : public RoundFixture {
protected:
    // The setting follows the base set-up, so nothing done there can undo it.
    void SetUp() override {
        RoundFixture::SetUp();
        PlaySettings::setTapOnly(true);
    }
    void tapAt(Vec2 at) {
        driver().touchDown(at);
        driver().touchUp(at);
        frame();
    }
    // Where a tap puts the held passenger's lower-left corner on that cell.
    Vec2 aim(int column, int row) const {
        const BlockObj* block = round_->spriteOf(held());
        // With no sprite to measure, a box of 70 x 70 is assumed, which puts the point 35 right of
        // and 35 above the cell's corner.
        const Size box = block ? block->getContentSize() : Size(70, 70);
        return cellCorner(column, row) + Vec2(box.width / 2, box.height / 2);
    }
    // Neither car, pool, next slot nor police box.
    static constexpr Vec2 AWAY_POINT{100, 300};
    Vec2 trash() const { return centreOf(*round_->getChildByTag(GameScene::TAG_TRASH)); }
    // Negative when nobody is held; the play loop below relies on this.
    int held() const { return round_->play().held(); }
    Place placeOf(int id) const { return round_->play().passenger(id).place; }
    int cellsOf(int id) const {
        const CarModel& car = round_->play().car();
        int n = 0;
        for (int r = 0; r < car.rows(); ++r) {
            for (int k = 0; k < car.columns(); ++k) n += car.occupant(k, r) == id;
        }
        return n;
    }
    // The first cell the held passenger lands on, by the round's own rule.
    std::optional<CellIndex> fit() const {
        const StageEntry& stage = round_->play().stage();
        // Somebody must be held, since held() is used as a passenger id here.
        const PassengerKind& kind = round_->play().passenger(held()).kind;
        // Goes row by row from row 0 and stops where the passenger's box would leave the car: 3
        // wide in a car of 5, it tries columns 0 to 2.
        for (int r = 0; r + kind.height <= stage.height; ++r) {
            for (int k = 0; k + kind.width <= stage.width; ++k) {
                if (round_->play().refusalOf({RoundMove::Kind::Drop, held(), k, r}) == Refusal::None)
                    return CellIndex{k, r};
            }
        }
        return std::nullopt;
    }
};

}  // namespace

// The L (cells (0,0) (1,0) (2,0) (0,1)) on the empty 5 x 4 car, tapped about.
TEST_F(TapOnlyTest, TapsHoldTurnAimDropThrowAndPutBack) {
    enum Tap { WAITING, CELL_1_1, TRASH, AWAY };
    const struct {
        const char* what;
        std::vector<Tap> taps;
        Place place;
        bool held;
        bool turned;
        int inCar;
        bool previewShown;
    } cases[] = {
        {"a tap holds the waiting one", {WAITING}, Place::Held, true, false, 0, false},
        {"a second tap turns it, still held", {WAITING, WAITING}, Place::Held, true, true, 0, false},
        {"a tap on a cell shows where it lands", {WAITING, CELL_1_1}, Place::Held, true, false, 0, true},
        {"a second tap on that cell drops it", {WAITING, CELL_1_1, CELL_1_1}, Place::Car, false, false, 4, false},
        {"a tap on the police box throws it", {WAITING, TRASH}, Place::Thrown, false, false, 0, false},
        {"a tap elsewhere puts it back, after aiming too", {WAITING, CELL_1_1, AWAY}, Place::Waiting, false,
         false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once before the body and runs TearDown once more
        // after it, so both must bear being called twice in a row. Each case needs its own round,
        // because taps leave passengers placed or thrown.
        SetUp();
        start(CAR_5X4, {1});
        const int id = waiting()->id();
        // The passenger may start out mirrored or not, so a turn is judged against this value.
        const bool mirrored = round_->play().passenger(id).mirrored;
        for (Tap tap : c.taps) {
            // The point is worked out tap by tap, because aim needs the size of the passenger that
            // the first tap picked up.
            const Vec2 at = tap == WAITING ? waitingCentre() : tap == CELL_1_1 ? aim(1, 1) : tap == TRASH ? trash()
                                                                                                      : AWAY_POINT;
            tapAt(at);
        }
        EXPECT_EQ(placeOf(id), c.place);
        EXPECT_EQ(held() == id, c.held);
        EXPECT_EQ(round_->play().passenger(id).mirrored != mirrored, c.turned);
        EXPECT_EQ(cellsOf(id), c.inCar);
        EXPECT_EQ(round_->preview().isShown(), c.previewShown);
        TearDown();
    }
}

// Aiming elsewhere moves the mark; a placed passenger tapped gives its points back until it
// is let go again.
TEST_F(TapOnlyTest, AimingMovesTheMarkAndAPlacedOneIsTakenBackByATap) {
    start(CAR_5X4, {1});
    const int id = waiting()->id();
    tapAt(waitingCentre());
    tapAt(aim(0, 0));
    // The L is 3 wide and 2 high, so from (2,2) it takes up columns 2 to 4 and rows 2 to 3, just
    // inside the 5 x 4 car.
    tapAt(aim(2, 2));
    ASSERT_TRUE(round_->preview().isShown());
    EXPECT_TRUE(round_->preview().marksFit());
    tapAt(aim(2, 2));
    ASSERT_EQ(cellsOf(id), 4);
    EXPECT_EQ(round_->play().car().occupant(2, 2), id);
    const int placedScore = round_->play().score();
    ASSERT_GT(placedScore, 0);

    tapAt(onCell(2, 2));
    EXPECT_EQ(held(), id);
    EXPECT_EQ(cellsOf(id), 0);
    EXPECT_LT(round_->play().score(), placedScore);
    // A passenger taken from the car goes back to its old cells and regains its points, whereas
    // one taken from the waiting place returns there.
    tapAt(AWAY_POINT);
    EXPECT_EQ(held(), -1);
    EXPECT_EQ(round_->play().car().occupant(2, 2), id);
    EXPECT_EQ(round_->play().score(), placedScore);
}

TEST_F(TapOnlyTest, TapsAlonePlayAWholeRound) {
    start(SHORT_15S);
    int placed = 0;
    // The cap on turns ends the loop even if the result window never comes; the check after the
    // loop then fails.
    for (int turn = 0; turn < 3000 && !round_->getChildByTag(GameScene::TAG_RESULT_WINDOW); ++turn) {
        // Checked first, so that no taps are made once time is up or while the round is locked
        // with nobody held.
        if (round_->play().isTimeUp() || (held() < 0 && round_->play().isLocked())) {
            frame();
        } else if (held() < 0) {
            tapAt(waitingCentre());
        } else if (const std::optional<CellIndex> cell = fit()) {
            // Worked out once, so both taps hit the same point: the first aims, the second drops.
            const Vec2 at = aim(cell->column, cell->row);
            tapAt(at);
            tapAt(at);
            // Adds 1 only if the drop was accepted and the hand is empty again.
            placed += held() < 0;
        } else {
            // Nothing fits, so throwing the passenger away frees the hand for the next one.
            tapAt(trash());
        }
    }
    EXPECT_NE(round_->getChildByTag(GameScene::TAG_RESULT_WINDOW), nullptr);
    EXPECT_GT(placed, 4);
    EXPECT_GT(round_->play().score(), 0);
    EXPECT_GE(round_->play().tallies().size(), 1u);
}
