#pragma once

#include <vector>

#include "game/round/CarGrid.h"

namespace engine {
class DrawNode;
class Node;
}  // namespace engine

// What a drop would do, drawn over the car while a passenger is dragged: the car's cells
// outlined faintly, and the cells the passenger would take marked solid when it lands there
// or crossed out when it cannot, so the two differ by shape and not by colour alone.
class LandingPreview {
public:
    // Drawn on `round` over the dragged passenger, which hides the cells it would take.
    LandingPreview(engine::Node& round, int z);

    // The cells marked, each a cell of the car or beyond its edge; `fits` tells the mark.
    void show(const CarGrid& grid, const std::vector<CellIndex>& cells, bool fits);
    // The car closed: its cells outlined, nothing marked.
    void showGridOnly(const CarGrid& grid) { show(grid, {}, false); }
    void hide();

    bool isShown() const { return shown_; }
    const std::vector<CellIndex>& marked() const { return marked_; }
    bool marksFit() const { return fits_; }

private:
    // Where the car's cells were drawn and how many.
    struct Drawn {
        engine::Vec2 origin;
        int columns = 0;
        int rows = 0;
        bool operator==(const Drawn&) const = default;
    };

    void drawLines(const Drawn& drawn);
    void drawMarks(const std::vector<CellIndex>& cells, bool fits);
    // A cell's lower-left corner as the lines were last drawn.
    engine::Vec2 corner(int column, int row) const;

    // Children of the round: the car's cell lines, and the marks drawn over them.
    engine::DrawNode* lines_;
    engine::DrawNode* marks_;
    Drawn drawn_;
    std::vector<CellIndex> marked_;
    bool fits_ = false;
    bool shown_ = false;
};
