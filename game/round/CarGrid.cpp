/*
 * Draws the car, answers where a dragged passenger may go and records which cells it takes. A drop
 * runs through snap, which asks snapCell for a target, moves the passenger and then has mark turn
 * its cell positions into columns and rows for the model and fire the events. The model stores
 * occupant numbers that are indexes into occupants_, while cellSprites_ is indexed as row *
 * columns_ + column. build has to run before a drop can take cells.
 */
#include "game/round/CarGrid.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/nodes/Sprite.h"
#include "game/progress/AudioManager.h"
#include "game/round/BlockObj.h"
#include "game/round/FloatingText.h"
#include "game/round/RoundContext.h"
#include "game/rules/Scoring.h"
#include "game/session/StageManager.h"

using namespace engine;

namespace {
// Each value is passed to addChild twice, as z order and as tag, so the picture lies under the
// body and the body under the cells.
constexpr int TAG_CAR_PICTURE = 37;
constexpr int TAG_BODY = 40;
constexpr int TAG_CELL = 41;
}  // namespace

// The round and the settings are kept as references and must outlive the grid. Nothing is drawn
// until build runs.
CarGrid::CarGrid(Node& round, const StageManager& settings, std::string picture, int columns, int rows,
                 Events events)
    : round_(round),
      settings_(settings),
      picture_(std::move(picture)),
      events_(std::move(events)),
      columns_(columns),
      rows_(rows),
      model_(columns, rows) {}

Layer* CarGrid::build(bool offscreen) {
    Director* director = Director::getInstance();
    const Size win = director->getWinSize();
    const float visibleTop = director->getVisibleRect().getMaxY();

    container_ = Layer::create();
    if (offscreen) container_->setPositionX(-win.width);
    round_.addChild(container_, RoundContext::TAG_CAR, RoundContext::TAG_CAR);

    Sprite* picture = Sprite::create(picture_);
    picture->setAnchorPoint({0.5f, 1.0f});
    const float top = container_->convertToNodeSpace({0, visibleTop}).y;
    picture->setPosition(win.width / 2, top - 5);
    container_->addChild(picture, TAG_CAR_PICTURE, TAG_CAR_PICTURE);

    // The margin counts on both sides: 4 columns give 4 * 70 + 2 * 20 = 320 points.
    const float bw = columns_ * CELL + 2 * MARGIN;
    const float bh = rows_ * CELL + 2 * MARGIN;
    body_ = Sprite::create();
    body_->setTextureRect({0, 0, bw, bh});
    body_->setColor(Color3B::BLUE);
    // The body is invisible but still serves as the hit area for contains(point).
    body_->setOpacity(0);
    body_->setPosition(win.width / 2, win.height - bh / 2 - 200);
    container_->addChild(body_, TAG_BODY, TAG_BODY);
    Sprite* guide = Sprite::create("pzl/pzl_guide.png");
    guide->setPosition(bw / 2, bh / 2);
    body_->addChild(guide);

    // The corners are in container coordinates, which is why contains(block) converts the
    // passenger's position before comparing.
    const Vec2 b = body_->getPosition();
    leftBottom_ = {b.x - bw / 2, b.y - bh / 2};
    rightBottom_ = {b.x + bw / 2, b.y - bh / 2};
    leftTop_ = {b.x - bw / 2, b.y + bh / 2};
    rightTop_ = {b.x + bw / 2, b.y + bh / 2};

    // The old sprites must be dropped before the loop appends new ones, or a rebuilt car's indexes
    // would still lead to the previous car.
    discardCells();
    for (int r = 0; r < rows_; ++r) {
        for (int k = 0; k < columns_; ++k) {
            Sprite* cell = Sprite::create();
            cell->setTextureRect({0, 0, CELL, CELL});
            cell->setAnchorPoint({0, 0});
            cell->setOpacity(0);
            // The first cell starts one margin inside the body. With 4 columns and a width of 640
            // it stands at 320 - 140 = 180, and the body's left edge is at 160.
            cell->setPosition(win.width / 2 - CELL / 2 * columns_ + CELL * k,
                              b.y - bh / 2 + MARGIN + CELL * r);
            container_->addChild(cell, TAG_CELL, TAG_CELL);
            cellSprites_.push_back(cell);
        }
    }
    return container_;
}

// Model and occupants_ are reset together because the model's numbers mean nothing without that
// list. Only the sprite pointers are dropped here; the sprites stay children of their container.
void CarGrid::discardCells() {
    cellSprites_.clear();
    model_ = CarModel(columns_, rows_);
    occupants_.clear();
}

BlockObj* CarGrid::blockOf(int occupant) const {
    return occupant >= 0 && occupant < static_cast<int>(occupants_.size()) ? occupants_[occupant] : nullptr;
}

int CarGrid::occupantOf(const BlockObj* block) const {
    auto it = std::find(occupants_.begin(), occupants_.end(), block);
    return it == occupants_.end() ? CarModel::FREE : static_cast<int>(it - occupants_.begin());
}

std::vector<std::vector<GridCell>> CarGrid::cells() const {
    std::vector<std::vector<GridCell>> rows;
    for (size_t i = 0; i < cellSprites_.size(); ++i) {
        const int column = static_cast<int>(i) % columns_;
        const int row = static_cast<int>(i) / columns_;
        if (column == 0) rows.emplace_back();
        const int occupant = model_.occupant(column, row);
        rows.back().push_back({model_.isFree(column, row) ? 0 : 1, cellSprites_[i], blockOf(occupant)});
    }
    return rows;
}

// Before the first build body_ is null, so the answer is false and container_ is not touched.
bool CarGrid::contains(const Vec2& point) const {
    return body_ && body_->getBoundingBox().containsPoint(container_->convertToNodeSpace(point));
}

// The passenger's position is taken as its lower left corner, so width and height are added to
// reach the far edges. Touching an edge still counts as inside.
bool CarGrid::contains(BlockObj* block) const {
    const Vec2 p =
        container_->convertToNodeSpace(block->getParent()->convertToWorldSpace(block->getPosition()));
    const float w = block->getContentSize().width;
    const float h = block->getContentSize().height;
    return leftBottom_.x <= p.x && leftBottom_.y <= p.y && p.x + w <= rightBottom_.x &&
           rightBottom_.y <= p.y && leftTop_.x <= p.x && p.y + h <= leftTop_.y && p.x + w <= rightTop_.x &&
           p.y + h <= rightTop_.y;
}

// Cheap box tests come first, then cell against cell. Only the middle of each own cell counts,
// which tolerates a sloppy drop: against a cell spanning x 0 to 70, an own cell at -45 has its
// middle at -15 to -5 and passes, while one at -25 has it at 5 to 15 and collides.
bool CarGrid::collides(BlockObj* block) const {
    const Rect box = block->getBoundingBox();
    for (BlockObj* other : blocksInCells_) {
        if (other == block || !other->getBoundingBox().intersectsRect(box)) continue;
        for (Sprite* otherCell : other->cellSprites()) {
            const Rect rq(other->convertToWorldSpace(otherCell->getPosition()), Size(CELL, CELL));
            if (!rq.intersectsRect(box)) continue;
            for (Sprite* cell : block->cellSprites()) {
                // A cell's central 10 x 10 square.
                const Rect rp(block->convertToWorldSpace(cell->getPosition()) + Vec2(30, 30), Size(10, 10));
                if (rp.intersectsRect(rq)) return true;
            }
        }
    }
    return false;
}

std::optional<CellIndex> CarGrid::snapCell(BlockObj* block) const {
    const Rect box = block->getBoundingBox();
    std::optional<CellIndex> chosen;
    float best = 0;
    for (int r = 0; r < rows_ && !cellSprites_.empty(); ++r) {
        for (int k = 0; k < columns_; ++k) {
            Sprite* cell = cellSprites_[static_cast<size_t>(r * columns_ + k)];
            if (!cell->getBoundingBox().intersectsRect(box)) continue;
            // A taken cell is skipped only if the passenger really collides. A shape with an empty
            // lower left corner may have its origin over someone else's cell.
            if (!model_.isFree(k, r) && collides(block)) {
                debugLog("USE_BLOCK y:%d, x:%d", r, k);
                continue;
            }
            const float distance = cell->getPosition().distance(block->getPosition());
            // The strict comparison lets the first cell scanned win a tie, so the lower row and
            // then the left column go first.
            if (!chosen || distance < best) {
                chosen = CellIndex{k, r};
                best = distance;
            }
        }
    }
    return chosen;
}

// Without a candidate the position stays as it is and the remaining steps still run. The move must
// precede mark, which reads the cells' positions. Events fired inside mark run before a new
// passenger is in blocksInCells_.
void CarGrid::snap(BlockObj* block) {
    if (const std::optional<CellIndex> cell = snapCell(block)) {
        block->setPosition(
            cellSprites_[static_cast<size_t>(cell->row * columns_ + cell->column)]->getPosition());
    }
    block->setName("MOVED_BLOCK");
    AudioManager::getInstance()->playSe("se/button47.mp3");
    mark(block);
    if (std::find(blocksInCells_.begin(), blocksInCells_.end(), block) == blocksInCells_.end()) {
        blocksInCells_.push_back(block);
    }
}

void CarGrid::mark(BlockObj* block) {
    if (cellSprites_.empty()) return;
    const Vec2 first = cellSprites_.front()->getPosition();
    // A passenger marked again in the same car keeps its number, so occupants_ gets no duplicates
    // and the numbers already in the model stay valid.
    int occupant = occupantOf(block);
    if (occupant == CarModel::FREE) {
        occupant = static_cast<int>(occupants_.size());
        occupants_.push_back(block);
    }
    int count = 0;
    for (Sprite* cell : block->cellSprites()) {
        const Vec2 world = block->convertToWorldSpace(cell->getPosition());
        // With the first cell at x 180, a cell at 320 gives 140 / 70 = column 2. Integer division
        // drops any remainder toward zero.
        const int column = (static_cast<int>(world.x) - static_cast<int>(first.x)) / static_cast<int>(CELL);
        const int row = (static_cast<int>(world.y) - static_cast<int>(first.y)) / static_cast<int>(CELL);
        if (!model_.isInside(column, row)) {
            log("cell outside the car: y:%d x:%d", row, column);
            continue;
        }
        // ComboBook::comboBlocks asks the passenger for these positions to find its neighbours.
        block->setBlockCell(column, row, cell);
        debugLog("set y:%d x:%d", row, column);
        model_.take(column, row, occupant);
        events_.cellTaken();
        ++count;
    }
    // Only cells inside the car count. The sum goes into the floating text alone.
    const int points = Scoring::withItem(count * Scoring::CELL_POINTS, settings_.getIsScoreUp());
    FloatingText::showPoints(round_, *block, "+" + std::to_string(points), Color4B(0, 0, 0, 255),
                             RoundContext::TAG_FLOATING_SCORE);

    // Listeners to placed finish before the fullness check, so filled comes last.
    events_.placed(block);
    if (Scoring::isFull(rideRate())) {
        debugLog("！！満員！！");
        events_.filled();
    }
}

// The caller should pass a cell that is taken, since cellFreed fires for any cell inside the car.
// The passenger's number stays in occupants_.
void CarGrid::clearCell(int column, int row) {
    if (cellSprites_.empty() || !model_.isInside(column, row)) return;
    model_.remove(column, row);
    events_.cellFreed();
}

// Ends only the passenger's part in collision tests; its cells are given up through clearCell.
void CarGrid::forget(BlockObj* block) {
    auto it = std::find(blocksInCells_.begin(), blocksInCells_.end(), block);
    if (it != blocksInCells_.end()) blocksInCells_.erase(it);
}
