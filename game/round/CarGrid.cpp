/*
 * Lays out the car's grid as invisible sprites and answers questions of place from them. build
 * creates the container, picture, body and cells that the queries read, so it comes first. The
 * grid knows positions alone: which cells are taken comes in from a CarModel. Cell positions are
 * in the container's space, and some queries convert them to the world's, which matters while the
 * container stands off screen.
 */
#include "game/round/CarGrid.h"

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/nodes/Sprite.h"
#include "game/round/BlockObj.h"
#include "game/round/RoundTags.h"

using namespace engine;

namespace {
constexpr int TAG_CAR_PICTURE = 37;
constexpr int TAG_BODY = 40;
constexpr int TAG_CELL = 41;
}  // namespace

CarGrid::CarGrid(Node& round, std::string picture, int columns, int rows)
    : round_(round), picture_(std::move(picture)), columns_(columns), rows_(rows) {}

Layer* CarGrid::build(bool offscreen) {
    Director* director = Director::getInstance();
    const Size win = director->getWinSize();
    const float visibleTop = director->getVisibleRect().getMaxY();

    container_ = Layer::create();
    // One window width to the left; the children are placed in the container's own space, so the
    // layout inside is the same either way.
    if (offscreen) container_->setPositionX(-win.width);
    round_.addChild(container_, RoundTags::TAG_CAR, RoundTags::TAG_CAR);

    Sprite* picture = Sprite::create(picture_);
    picture->setAnchorPoint({0.5f, 1.0f});
    const float top = container_->convertToNodeSpace({0, visibleTop}).y;
    picture->setPosition(win.width / 2, top - 5);
    container_->addChild(picture, TAG_CAR_PICTURE, TAG_CAR_PICTURE);

    const float bw = columns_ * CELL + 2 * MARGIN;
    const float bh = rows_ * CELL + 2 * MARGIN;
    body_ = Sprite::create();
    body_->setTextureRect({0, 0, bw, bh});
    body_->setColor(Color3B::BLUE);
    body_->setOpacity(0);
    // Puts the body's upper edge 200 below the window's top, whatever the number of rows.
    body_->setPosition(win.width / 2, win.height - bh / 2 - 200);
    container_->addChild(body_, TAG_BODY, TAG_BODY);
    Sprite* guide = Sprite::create("pzl/pzl_guide.png");
    guide->setName(GUIDE_NAME);
    guide->setPosition(bw / 2, bh / 2);
    body_->addChild(guide);

    const Vec2 b = body_->getPosition();
    leftBottom_ = {b.x - bw / 2, b.y - bh / 2};
    rightTop_ = {b.x + bw / 2, b.y + bh / 2};

    discardCells();
    for (int r = 0; r < rows_; ++r) {
        for (int k = 0; k < columns_; ++k) {
            Sprite* cell = Sprite::create();
            cell->setTextureRect({0, 0, CELL, CELL});
            cell->setAnchorPoint({0, 0});
            cell->setOpacity(0);
            // Centres the columns: with 4 of them the first starts two cells left of the middle.
            // Row 0 is the lowest.
            cell->setPosition(win.width / 2 - CELL / 2 * columns_ + CELL * k,
                              b.y - bh / 2 + MARGIN + CELL * r);
            container_->addChild(cell, TAG_CELL, TAG_CELL);
            cellSprites_.push_back(cell);
        }
    }
    return container_;
}

Sprite* CarGrid::cellSprite(int column, int row) const {
    if (cellSprites_.empty() || column < 0 || row < 0 || column >= columns_ || row >= rows_) return nullptr;
    // Relies on build adding the cells row by row: with 6 columns, column 2 of row 3 is entry 3 *
    // 6 + 2 = 20.
    return cellSprites_[static_cast<size_t>(row * columns_ + column)];
}

Vec2 CarGrid::cellPosition(int column, int row) const {
    const Sprite* cell = cellSprite(column, row);
    // The caller has to keep the cell in range, as a missing one gives just a default Vec2.
    return cell ? cell->getPosition() : Vec2();
}

bool CarGrid::contains(const Vec2& point) const {
    return body_ && body_->getBoundingBox().containsPoint(container_->convertToNodeSpace(point));
}

bool CarGrid::contains(const BlockObj& block) const {
    const Vec2 p =
        container_->convertToNodeSpace(block.getParent()->convertToWorldSpace(block.getPosition()));
    // The unscaled size is used, so the answer fits a passenger at full size. Touching the edge
    // still counts as inside.
    const float w = block.getContentSize().width;
    const float h = block.getContentSize().height;
    return leftBottom_.x <= p.x && leftBottom_.y <= p.y && p.x + w <= rightTop_.x && p.y + h <= rightTop_.y;
}

bool CarGrid::collides(const BlockObj& block, const CarModel& car) const {
    const Rect box = block.getBoundingBox();
    for (int r = 0; r < rows_; ++r) {
        for (int k = 0; k < columns_; ++k) {
            const Sprite* taken = car.isFree(k, r) ? nullptr : cellSprite(k, r);
            if (!taken) continue;
            const Rect rq(taken->getParent()->convertToWorldSpace(taken->getPosition()), Size(CELL, CELL));
            // A cheap test on the whole box first; the shape's own cells are looked at only where
            // it meets a taken cell.
            if (!rq.intersectsRect(box)) continue;
            for (Sprite* cell : block.cellSprites()) {
                // Only the middle 10 points of a 70-point cell count (30 to 40), so a passenger
                // may overlap a taken cell by almost 30 points from one side without colliding.
                const Rect rp(block.convertToWorldSpace(cell->getPosition()) + Vec2(30, 30), Size(10, 10));
                if (rp.intersectsRect(rq)) return true;
            }
        }
    }
    return false;
}

std::optional<CellIndex> CarGrid::cellAt(const Vec2& point) const {
    for (int r = 0; r < rows_ && !cellSprites_.empty(); ++r) {
        for (int k = 0; k < columns_; ++k) {
            const Sprite* cell = cellSprite(k, r);
            // The point is in the world's space; if two cells both contain it, the lower row wins,
            // then the lower column.
            if (Rect(cell->getParent()->convertToWorldSpace(cell->getPosition()), Size(CELL, CELL)).containsPoint(point))
                return CellIndex{k, r};
        }
    }
    return std::nullopt;
}

std::optional<CellIndex> CarGrid::snapCell(const BlockObj& block) const {
    const Rect box = block.getBoundingBox();
    std::optional<CellIndex> chosen;
    float best = 0;
    for (int r = 0; r < rows_ && !cellSprites_.empty(); ++r) {
        for (int k = 0; k < columns_; ++k) {
            const Sprite* cell = cellSprite(k, r);
            // Cells the box does not meet are left out, so a passenger clear of the grid gets no
            // cell instead of a far one.
            if (!cell->getBoundingBox().intersectsRect(box)) continue;
            const float distance = cell->getPosition().distance(block.getPosition());
            // The nearest lower left corner wins and a tie keeps the earlier cell: of corners 20
            // and 50 away, the one at 20 is chosen. Whether that cell is free is not asked here.
            if (!chosen || distance < best) {
                chosen = CellIndex{k, r};
                best = distance;
            }
        }
    }
    return chosen;
}

void CarGrid::hideGuide() {
    if (Node* guide = body_ ? body_->getChildByName(GUIDE_NAME) : nullptr) guide->setVisible(false);
}

// Given in the container's space, and needs the picture that build adds.
float CarGrid::floorY() const { return container_->getChildByTag(TAG_CAR_PICTURE)->getBoundingBox().getMinY(); }
