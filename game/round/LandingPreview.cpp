/*
 * Draws the car's cell lines and the landing marks on two canvases laid over the round. show works
 * out where the car stands in the round's space, redraws what has changed since the last call and
 * makes both canvases visible. Marks are placed from the origin stored with the lines, so the
 * lines must be brought up to date first.
 */
#include "game/round/LandingPreview.h"

#include "engine/core/Layer.h"
#include "engine/nodes/DrawNode.h"

using namespace engine;

namespace {
constexpr float CELL = CarGrid::CELL;
const Color4B GRID_LINE(255, 255, 255, 110);
// Thin fills over the passenger's picture; the edges and crosses carry the mark.
const Color4B FIT_FILL(60, 200, 90, 70), FIT_EDGE(255, 255, 255, 255);
const Color4B MISFIT_FILL(220, 50, 50, 60), MISFIT_CROSS(230, 40, 40, 255);

// Draws a cell's square from its lower-left corner, each side moved inwards by `inset`.
void outline(DrawNode& canvas, Vec2 low, float inset, float radius, const Color4B& color) {
    const Vec2 a = low + Vec2(inset, inset), c = low + Vec2(CELL - inset, CELL - inset);
    const Vec2 b(c.x, a.y), d(a.x, c.y);
    canvas.drawSegment(a, b, radius, color);
    canvas.drawSegment(b, c, radius, color);
    canvas.drawSegment(c, d, radius, color);
    canvas.drawSegment(d, a, radius, color);
}
}  // namespace

// Both canvases share one z, so the order in the loop matters: the marks are added last and lie
// over the lines.
LandingPreview::LandingPreview(Node& round, int z) : lines_(DrawNode::create()), marks_(DrawNode::create()) {
    lines_->setName("LandingPreview");
    marks_->setName("LandingPreviewMarks");
    for (DrawNode* canvas : {lines_, marks_}) {
        canvas->setVisible(false);
        round.addChild(canvas, z);
    }
}

// A drag moves many times within a cell and a round has few cars: each canvas is drawn
// again only when its drawing would differ.
void LandingPreview::show(const CarGrid& grid, const std::vector<CellIndex>& cells, bool fits) {
    const Node* container = grid.getContainer();
    const Node* round = lines_->getParent();
    // The cells' corners in the round's space: the car may stand anywhere on its slide.
    const Vec2 origin = round->convertToNodeSpace(container->convertToWorldSpace(grid.cellPosition(0, 0)));
    // drawn_ starts with no columns or rows, so the first car with cells counts as moved and gets
    // its lines.
    const Drawn drawn{origin, grid.columns(), grid.rows()};
    const bool moved = drawn != drawn_;
    if (moved) drawLines(drawn);
    // A moved car needs new marks even for the same cells, as their corners follow the origin.
    // After hide the marks are gone, so shown_ forces them too.
    if (moved || !shown_ || cells != marked_ || fits != fits_) drawMarks(cells, fits);
    marked_ = cells;
    fits_ = fits;
    shown_ = true;
    lines_->setVisible(true);
    marks_->setVisible(true);
}

void LandingPreview::drawLines(const Drawn& drawn) {
    // Stored before drawing, because corner() reads the origin from it.
    drawn_ = drawn;
    lines_->clear();
    for (int r = 0; r < drawn.rows; ++r) {
        for (int k = 0; k < drawn.columns; ++k) outline(*lines_, corner(k, r), 0, 1, GRID_LINE);
    }
}

void LandingPreview::drawMarks(const std::vector<CellIndex>& cells, bool fits) {
    marks_->clear();
    for (const CellIndex& cell : cells) {
        const Vec2 low = corner(cell.column, cell.row);
        const Vec2 high = low + Vec2(CELL, CELL);
        marks_->drawSolidRect(low, high, fits ? FIT_FILL : MISFIT_FILL);
        if (fits) {
            // An inset of 4 with radius 2.5 keeps the stroke 1.5 to 6.5 inside the cell, so
            // neighbouring marked cells keep separate frames.
            outline(*marks_, low, 4, 2.5f, FIT_EDGE);
        } else {
            marks_->drawSegment(low + Vec2(14, 14), high - Vec2(14, 14), 4, MISFIT_CROSS);
            marks_->drawSegment(Vec2(low.x + 14, high.y - 14), Vec2(high.x - 14, low.y + 14), 4, MISFIT_CROSS);
        }
    }
}

// Holds for cells beyond the car's edge too: column -1 lies one CELL left of the origin.
Vec2 LandingPreview::corner(int column, int row) const { return drawn_.origin + Vec2(CELL * column, CELL * row); }

// Leaves the lines drawn but invisible, so showing the car again at the same place reuses them.
void LandingPreview::hide() {
    marked_.clear();
    shown_ = false;
    marks_->clear();
    lines_->setVisible(false);
    marks_->setVisible(false);
}
