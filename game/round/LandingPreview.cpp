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

void outline(DrawNode& canvas, Vec2 low, float inset, float radius, const Color4B& color) {
    const Vec2 a = low + Vec2(inset, inset), c = low + Vec2(CELL - inset, CELL - inset);
    const Vec2 b(c.x, a.y), d(a.x, c.y);
    canvas.drawSegment(a, b, radius, color);
    canvas.drawSegment(b, c, radius, color);
    canvas.drawSegment(c, d, radius, color);
    canvas.drawSegment(d, a, radius, color);
}
}  // namespace

LandingPreview::LandingPreview(Node& round, int z) : canvas_(DrawNode::create()) {
    canvas_->setName("LandingPreview");
    canvas_->setVisible(false);
    round.addChild(canvas_, z);
}

void LandingPreview::show(const CarGrid& grid, const std::vector<CellIndex>& cells, bool fits) {
    const Node* container = grid.getContainer();
    const Node* round = canvas_->getParent();
    // The cells' corners in the round's space: the car may stand anywhere on its slide.
    const Vec2 origin = round->convertToNodeSpace(container->convertToWorldSpace(grid.cellPosition(0, 0)));
    const Drawn drawn{origin, grid.columns(), grid.rows()};
    // A drag moves many times within a cell: redraw only when the drawing would differ.
    if (shown_ && drawn == drawn_ && cells == marked_ && fits == fits_) return;
    drawn_ = drawn;
    marked_ = cells;
    fits_ = fits;
    shown_ = true;
    canvas_->clear();
    canvas_->setVisible(true);
    const auto corner = [&](int column, int row) { return origin + Vec2(CELL * column, CELL * row); };
    for (int r = 0; r < grid.rows(); ++r) {
        for (int k = 0; k < grid.columns(); ++k) outline(*canvas_, corner(k, r), 0, 1, GRID_LINE);
    }
    for (const CellIndex& cell : cells) {
        const Vec2 low = corner(cell.column, cell.row);
        const Vec2 high = low + Vec2(CELL, CELL);
        canvas_->drawSolidRect(low, high, fits ? FIT_FILL : MISFIT_FILL);
        if (fits) {
            outline(*canvas_, low, 4, 2.5f, FIT_EDGE);
        } else {
            canvas_->drawSegment(low + Vec2(14, 14), high - Vec2(14, 14), 4, MISFIT_CROSS);
            canvas_->drawSegment(Vec2(low.x + 14, high.y - 14), Vec2(high.x - 14, low.y + 14), 4, MISFIT_CROSS);
        }
    }
}

void LandingPreview::hide() {
    marked_.clear();
    shown_ = false;
    canvas_->clear();
    canvas_->setVisible(false);
}
