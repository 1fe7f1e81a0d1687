/*
 * Holds the car twice, as a bit mask for fast counting and free tests and as a list of who sits
 * where; take and remove change both together, and all other edits go through them. Cell (column,
 * row) is bit row * columns + column in the mask and the same index in the list. The searching
 * methods build on isFree and occupant, which check the bounds first, so they can probe past the
 * walls without harm.
 */
#include "game/rules/CarModel.h"

#include <algorithm>
#include <bit>

#include "game/rules/RideRate.h"

namespace {
struct Step {
    CarModel::Side side;
    int dx, dy;
};
// neighbours reports in this order, so reordering the table changes its result. Above is +1
// because row 0 is at the bottom.
constexpr Step SIDES[4] = {{CarModel::Side::Left, -1, 0},
                           {CarModel::Side::Right, 1, 0},
                           {CarModel::Side::Below, 0, -1},
                           {CarModel::Side::Above, 0, 1}};
}  // namespace

CarModel::CarModel(int columns, int rows)
    : columns_(columns), rows_(rows), occupants_(static_cast<size_t>(std::max(columns * rows, 0)), FREE) {}

uint64_t CarModel::allCells() const {
    const int cells = cellCount();
    // Shifting a 64-bit value by 64 is undefined, so a full-size car takes the first branch. A car
    // of 3 by 2 gives 63, six set bits.
    return cells >= 64 ? ~uint64_t{0} : (uint64_t{1} << cells) - 1;
}

bool CarModel::isInside(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < rows_;
}

// Cells outside are not free, which makes walls behave like taken cells. The bounds test must come
// first, as bit() is meaningless outside.
bool CarModel::isFree(int column, int row) const {
    return isInside(column, row) && !(taken_ & bit(column, row));
}

int CarModel::occupant(int column, int row) const {
    return isInside(column, row) ? occupants_[index(column, row)] : FREE;
}

int CarModel::takenCount() const { return std::popcount(taken_); }

int CarModel::rideRate() const { return RideRate::of(takenCount(), cellCount()); }

void CarModel::take(int column, int row, int occupant) {
    if (!isInside(column, row)) return;
    taken_ |= bit(column, row);
    occupants_[index(column, row)] = occupant;
}

void CarModel::remove(int column, int row) {
    if (!isInside(column, row)) return;
    taken_ &= ~bit(column, row);
    occupants_[index(column, row)] = FREE;
}

bool CarModel::fits(const Shape& shape, Placement at) const {
    return std::all_of(shape.begin(), shape.end(),
                       [&](const Cell& c) { return isFree(at.column + c.x, at.row + c.y); });
}

// Does not ask fits: cells outside are dropped and taken ones change hands.
void CarModel::place(const Shape& shape, Placement at, int occupant) {
    for (const Cell& c : shape) take(at.column + c.x, at.row + c.y, occupant);
}

CarModel CarModel::with(const Shape& shape, Placement at, int occupant) const {
    CarModel after = *this;
    after.place(shape, at, occupant);
    return after;
}

// Tries every cell as the lower-left corner, even a taken one, since the shape may leave its own
// corner empty.
std::vector<CarModel::Placement> CarModel::placements(const Shape& shape) const {
    std::vector<Placement> found;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            if (fits(shape, {column, row})) found.push_back({column, row});
        }
    }
    return found;
}

// Counts sides, not neighbours: a single cell in the corner of an otherwise empty 3 by 2 car
// scores 2.
int CarModel::contact(const Shape& shape, Placement at) const {
    auto inShape = [&](int x, int y) {
        return std::any_of(shape.begin(), shape.end(), [&](const Cell& c) { return c.x == x && c.y == y; });
    };
    int touching = 0;
    for (const Cell& c : shape) {
        for (const Step& s : SIDES) {
            if (inShape(c.x + s.dx, c.y + s.dy)) continue;
            if (!isFree(at.column + c.x + s.dx, at.row + c.y + s.dy)) ++touching;
        }
    }
    return touching;
}

std::vector<uint64_t> CarModel::regions() const {
    std::vector<uint64_t> found;
    uint64_t unvisited = ~taken_ & allCells();
    while (unvisited) {
        const int start = std::countr_zero(unvisited);
        uint64_t region = 0;
        std::vector<int> stack{start};
        // A cell leaves unvisited when it is pushed, not when popped, so it enters the stack once.
        unvisited &= ~(uint64_t{1} << start);
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            region |= uint64_t{1} << i;
            const int x = i % columns_, y = i / columns_;
            for (const Step& s : SIDES) {
                const int nx = x + s.dx, ny = y + s.dy;
                if (!isFree(nx, ny) || !(unvisited & bit(nx, ny))) continue;
                unvisited &= ~bit(nx, ny);
                stack.push_back(ny * columns_ + nx);
            }
        }
        found.push_back(region);
    }
    // Equal sizes keep the order of their lowest cell: a 3 by 1 car with its middle taken gives
    // masks 1 and 4.
    std::stable_sort(found.begin(), found.end(),
                     [](uint64_t a, uint64_t b) { return std::popcount(a) > std::popcount(b); });
    return found;
}

// For a shape already placed, pass its occupant as `self`, or its own inner cells are reported as
// neighbours.
std::vector<CarModel::Neighbour> CarModel::neighbours(const Shape& shape, Placement at, int self) const {
    std::vector<Neighbour> found;
    for (const Cell& c : shape) {
        for (const Step& s : SIDES) {
            const int held = occupant(at.column + c.x + s.dx, at.row + c.y + s.dy);
            if (held != FREE && held != self) found.push_back({s.side, held});
        }
    }
    return found;
}

// Expects the leftmost cell at x 0. With width 2, x 0 and 1 swap, and the cells keep their list
// order.
CarModel::Shape CarModel::mirrored(const Shape& shape) {
    int width = 0;
    for (const Cell& c : shape) width = std::max(width, c.x + 1);
    Shape out;
    for (const Cell& c : shape) out.push_back({width - 1 - c.x, c.y});
    return out;
}
