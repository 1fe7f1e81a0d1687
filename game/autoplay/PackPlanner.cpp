#include "game/autoplay/PackPlanner.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

#include "game/rules/Scoring.h"

namespace {
// Cars with at most this many free cells are reckoned exactly; a larger free region by its size.
constexpr int EXACT_LIMIT = 16;
// Combo points are weighed against the actions a full car takes.
constexpr double POINTS_PER_ACTION = 1000;
// Among equal plans: snug first, then low, then left.
constexpr double SNUG = 0.01, LOW = 0.001, LEFT = 0.0001;
}  // namespace

PackPlanner::PackPlanner(int columns, int rows)
    : empty_(columns, rows),
      allCells_(empty_.allCells()),
      stepsFrom_(static_cast<size_t>(empty_.cellCount()) + 1, 0) {}

// Entry i holds the cells of the placement whose lowest cell is cell i (0 where none fits):
// a state is searched from its free cells only.
std::vector<uint64_t> PackPlanner::masksOf(const CarModel::Shape& shape) const {
    std::vector<uint64_t> masks(static_cast<size_t>(empty_.cellCount()), 0);
    for (const CarModel::Placement& p : empty_.placements(shape)) {
        const uint64_t cells = empty_.with(shape, p, 0).takenMask();
        masks[static_cast<size_t>(std::countr_zero(cells))] = cells;
    }
    return masks;
}

void PackPlanner::learn(const Piece& kind) {
    if (knows(kind.number)) return;
    const size_t index = kinds_.size();
    const std::vector<uint64_t> asServed = masksOf(kind.shape),
                                mirrored = masksOf(CarModel::mirrored(kind.shape));
    // A symmetric passenger gains nothing from a mirroring tap.
    const bool mirroring = mirrored != asServed;
    std::vector<Step> steps;
    std::vector<size_t> from{0};
    for (size_t i = 0; i < asServed.size(); ++i) {
        steps.insert(steps.end(), steps_.begin() + static_cast<std::ptrdiff_t>(stepsFrom_[i]),
                     steps_.begin() + static_cast<std::ptrdiff_t>(stepsFrom_[i + 1]));
        if (asServed[i]) steps.push_back({index, 1, asServed[i]});
        if (mirroring && mirrored[i]) steps.push_back({index, 2, mirrored[i]});
        from.push_back(steps.size());
    }
    steps_.swap(steps);
    stepsFrom_.swap(from);
    kinds_.push_back(kind.number);
    cheapest_.assign(kinds_.size() * (asServed.size() + 1), HOPELESS);
    memo_.clear();
    memoCount_ = 0;
    actionsPerCell_ = 0;
}

bool PackPlanner::knows(int number) const {
    return std::find(kinds_.begin(), kinds_.end(), number) != kinds_.end();
}

void PackPlanner::addCombo(int a, int b, int points) { combos_.push_back({a, b, points}); }

// Each draw is one of the known kinds, equally likely. Accepting the j best kinds and
// throwing the others away costs (throws + placements) / j actions on average; the best j wins.
double PackPlanner::exact(uint64_t taken) {
    if (taken == allCells_) return 0;
    const uint64_t free = allCells_ & ~taken;
    const uint64_t key = shapeKey(free);
    if (const double* known = remembered(key)) return *known;
    const size_t count = kinds_.size();
    double* const best = cheapest_.data() + count * static_cast<size_t>(std::popcount(free));
    std::fill(best, best + count, HOPELESS);
    for (uint64_t left = free; left; left &= left - 1) {
        const auto i = static_cast<size_t>(std::countr_zero(left));
        for (size_t s = stepsFrom_[i]; s < stepsFrom_[i + 1]; ++s) {
            const Step& step = steps_[s];
            if (!(step.cells & taken))
                best[step.kind] = std::min(best[step.kind], step.actions + exact(taken | step.cells));
        }
    }
    std::sort(best, best + count);
    const double kinds = static_cast<double>(count);
    double value = HOPELESS, sum = 0;
    for (size_t j = 1; j <= count && best[j - 1] < HOPELESS; ++j) {
        sum += best[j - 1];
        value = std::min(value, (sum + kinds - static_cast<double>(j)) / static_cast<double>(j));
    }
    remember(key, value);
    return value;
}

// What a car still takes depends only on the shape of its free cells, wherever they lie:
// the key is the free cells moved to the lower-left corner.
uint64_t PackPlanner::shapeKey(uint64_t free) const {
    const int columns = empty_.columns();
    const uint64_t row = (uint64_t{1} << columns) - 1;
    uint64_t used = 0;
    for (uint64_t rest = free; rest; rest >>= columns) used |= rest & row;
    const int down = std::countr_zero(free) / columns;
    return free >> (down * columns + std::countr_zero(used));
}

// The memo is an open-addressed table: the search looks states up millions of times.
const double* PackPlanner::remembered(uint64_t key) const {
    if (memo_.empty()) return nullptr;
    const size_t mask = memo_.size() - 1;
    for (size_t i = slotOf(key); memo_[i].first != NO_STATE; i = (i + 1) & mask) {
        if (memo_[i].first == key) return &memo_[i].second;
    }
    return nullptr;
}

void PackPlanner::remember(uint64_t key, double value) {
    if (2 * (memoCount_ + 1) > memo_.size()) {
        std::vector<std::pair<uint64_t, double>> old(std::max<size_t>(1024, 2 * memo_.size()), {NO_STATE, 0});
        old.swap(memo_);
        memoCount_ = 0;
        for (const auto& [state, known] : old) {
            if (state != NO_STATE) remember(state, known);
        }
    }
    const size_t mask = memo_.size() - 1;
    size_t i = slotOf(key);
    while (memo_[i].first != NO_STATE) i = (i + 1) & mask;
    memo_[i] = {key, value};
    ++memoCount_;
}

size_t PackPlanner::slotOf(uint64_t key) const {
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & (memo_.size() - 1);
}

double PackPlanner::expectedActions(const CarModel& car) {
    if (car.isFull()) return 0;
    if (car.freeCount() <= EXACT_LIMIT) return exact(car.takenMask());
    // Regions fill nearly independently; a small one that is hard to fill shows up here.
    double total = 0;
    for (const uint64_t region : car.regions()) {
        const int cells = std::popcount(region);
        total += cells <= EXACT_LIMIT ? exact(car.allCells() & ~region) : cells * actionsPerCell();
    }
    return total;
}

// What a cell of a large region costs, as reckoned on the car's lowest EXACT_LIMIT cells:
// a compact region, so that a large region and an exactly reckoned one compare fairly.
double PackPlanner::actionsPerCell() {
    if (actionsPerCell_ > 0) return actionsPerCell_;
    const int cells = std::min(EXACT_LIMIT, empty_.cellCount());
    const uint64_t lowest = cells >= 64 ? ~uint64_t{0} : (uint64_t{1} << cells) - 1;
    actionsPerCell_ = exact(empty_.allCells() & ~lowest) / cells;
    return actionsPerCell_;
}

int PackPlanner::comboPoints(const CarModel& car, const Piece& piece, CarModel::Placement at) const {
    std::vector<int> partners;
    for (const CarModel::Neighbour& n : car.neighbours(piece.shape, at)) {
        if (std::find(partners.begin(), partners.end(), n.occupant) == partners.end())
            partners.push_back(n.occupant);
    }
    int points = 0;
    for (int partner : partners) {
        // The first entry of the table that names the pair is the combo that forms.
        auto it = std::find_if(combos_.begin(), combos_.end(), [&](const Combo& combo) {
            return (combo.a == piece.number && combo.b == partner) ||
                   (combo.b == piece.number && combo.a == partner);
        });
        if (it != combos_.end()) points += it->points;
    }
    return points;
}

double PackPlanner::costOfPlacing(const CarModel& car, const Piece& piece, CarModel::Placement at,
                                  const Piece* next) {
    const CarModel after = car.with(piece.shape, at, piece.number);
    const double rest = after.isFull() ? 0 : cheapestWith(after, next);
    return rest - comboPoints(car, piece, at) / POINTS_PER_ACTION - SNUG * car.contact(piece.shape, at) +
           LOW * at.row + LEFT * at.column;
}

// Expected actions to fill the car when `next` is the passenger that comes now.
double PackPlanner::cheapestWith(const CarModel& car, const Piece* next) {
    if (car.isFull()) return 0;
    if (!next) return expectedActions(car);
    double best = HOPELESS;
    const Piece mirrored{next->number, CarModel::mirrored(next->shape)};
    for (const auto& [piece, actions] : {std::pair{next, 1.0}, std::pair{&mirrored, 2.0}}) {
        for (const CarModel::Placement& at : car.placements(piece->shape)) {
            best = std::min(best, actions + costOfPlacing(car, *piece, at, nullptr));
        }
    }
    return mayThrow(car, best) ? std::min(best, 1 + expectedActions(car)) : best;
}

// Throwing is weighed against placing only where both are reckoned exactly: a large free
// region is valued by its size alone, which would make keeping it look cheaper than it is.
bool PackPlanner::mayThrow(const CarModel& car, double cheapestPlacing) {
    return car.freeCount() <= EXACT_LIMIT || cheapestPlacing >= HOPELESS;
}

// Full cars are what score: send this one when a fresh car brings points faster.
bool PackPlanner::sendBeats(double cost, const CarModel& car) {
    const double now = (Scoring::FULL_CAR_BONUS + Scoring::CELL_POINTS * car.freeCount()) / cost;
    const double fresh = (Scoring::FULL_CAR_BONUS + Scoring::CELL_POINTS * car.cellCount()) /
                         (SEND_ACTIONS + expectedActions(empty_));
    return now < fresh;
}

PackPlanner::Move PackPlanner::choose(const CarModel& car, const Piece& waiting, const Piece* next,
                                      bool maySend, double actionsLeft) {
    const Piece mirrored{waiting.number, CarModel::mirrored(waiting.shape)};
    auto bestPlacing = [&](const Piece& piece, double actions, Move::Kind kind) {
        Option best{std::numeric_limits<double>::infinity(), {kind}};  // nowhere to go
        for (const CarModel::Placement& at : car.placements(piece.shape)) {
            const double cost = actions + costOfPlacing(car, piece, at, next);
            if (cost < best.cost) best = {cost, {kind, at}};
        }
        return best;
    };
    const Option placing = bestPlacing(waiting, 1, Move::Place);
    const Option mirroring = bestPlacing(mirrored, 2, Move::Mirror);
    const double throwing =
        mayThrow(car, std::min(placing.cost, mirroring.cost)) ? 1 + cheapestWith(car, next) : HOPELESS;
    const Option options[] = {placing, mirroring, {throwing, {Move::Throw}}};
    const Option best = *std::min_element(std::begin(options), std::end(options),
                                          [](const Option& a, const Option& b) { return a.cost < b.cost; });
    // A plan is within reach while the time left allows half the actions it takes on average.
    auto inReach = [&](double actions) { return actionsLeft >= actions / 2; };
    if (maySend && inReach(SEND_ACTIONS + expectedActions(empty_)) && sendBeats(best.cost, car)) {
        return {Move::SendCar};
    }
    // Out of reach: every cell placed still scores.
    if (!inReach(best.cost) && std::isfinite(placing.cost)) return placing.move;
    return best.move;
}
