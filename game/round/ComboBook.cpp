/*
 * Finds pairs of adjoining passengers that score together and keeps them as a list. comboBlocks
 * walks a passenger's cells, gets the neighbours from the grid's model and hands each pair not yet
 * listed to combo, which looks it up in the table and records it. removeCombo undoes this for one
 * passenger. Both report points through the events and refresh the counter label. CarGrid::mark
 * must have placed the passenger first, because its cell positions and occupant number come from
 * there.
 */
#include "game/round/ComboBook.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/nodes/Label.h"
#include "game/data/ComboTable.h"
#include "game/round/BlockObj.h"
#include "game/round/CarGrid.h"
#include "game/round/RoundContext.h"

using namespace engine;

namespace {
const char* const SEPARATOR = "====================================";

// Each returned text is a format with a single %d, which comboBlocks fills with the neighbour's
// number.
const char* sideLine(CarModel::Side side) {
    switch (side) {
        case CarModel::Side::Left:
            return "LEFT combo block number:%d";
        case CarModel::Side::Right:
            return "RIGHT combo block number:%d";
        case CarModel::Side::Below:
            return "BOTTOM combo block number:%d";
        case CarModel::Side::Above:
            break;
    }
    return "TOP combo block number:%d";
}
}  // namespace

ComboBook::ComboBook(Node& round, const CarGrid& grid, Events events)
    : round_(round), grid_(grid), events_(std::move(events)) {}

void ComboBook::comboBlocks(BlockObj* block) {
    debugLog("block number:%d", block->getBlockNumber());
    const int self = grid_.occupantOf(block);
    for (Sprite* cell : block->cellSprites()) {
        const int x = block->getBlockPosX(cell);
        const int y = block->getBlockPosY(cell);
        // One cell without a position ends the search for the whole passenger; combos found
        // through earlier cells stay.
        if (x < 0 || y < 0) {
            log("==== Error 該当ブロックなし x:%d, y:%d ====", x, y);
            return;
        }
        for (const CarModel::Neighbour& n : grid_.model().neighbours({{0, 0}}, {x, y}, self)) {
            BlockObj* other = grid_.blockOf(n.occupant);
            debugLog("%s", SEPARATOR);
            debugLog(sideLine(n.side), other->getBlockNumber());
            // Passengers that adjoin along two cells meet here twice, and this check keeps the
            // second meeting from scoring. combo itself does not test for duplicates.
            if (isOverlapCombo(block, other)) {
                combo(block, other);
            } else {
                debugLog("重複コンボ");
            }
            debugLog("%s", SEPARATOR);
        }
    }
}

void ComboBook::combo(BlockObj* a, BlockObj* b) {
    const Combo* formed = ComboTable::shared().formedBy(a->getBlockNumber(), b->getBlockNumber());
    if (!formed) {
        debugLog("*** コンボ未発生 ***");
        return;
    }
    // The record lists the pair in the table's order.
    const bool asListed = formed->blockA == a->getBlockNumber() && formed->blockB == b->getBlockNumber();
    BlockObj* first = asListed ? a : b;
    BlockObj* second = asListed ? b : a;
    const ComboRecord record{first, first->getBlockNumber(), second, second->getBlockNumber(), formed->score};
    list_.push_back(record);
    debugLog("！！コンボ発生！！");
    debugLog("BlockA:%d, BlockB:%d, Score:%d", record.numberA, record.numberB, record.score);
    a->addLite();
    b->addLite();
    events_.formed(record.score);
    updateCounter();
}

// True means the pair is not listed yet. Passengers are compared by pointer, so another pair with
// the same numbers still counts as new.
bool ComboBook::isOverlapCombo(BlockObj* a, BlockObj* b) const {
    return std::none_of(list_.begin(), list_.end(), [&](const ComboRecord& r) {
        return (r.blockA == a && r.blockB == b) || (r.blockA == b && r.blockB == a);
    });
}

bool ComboBook::names(BlockObj* block) const {
    return std::any_of(list_.begin(), list_.end(),
                       [&](const ComboRecord& r) { return r.blockA == block || r.blockB == block; });
}

void ComboBook::removeCombo(BlockObj* block) {
    if (list_.empty()) return;
    std::vector<BlockObj*> partners;
    for (auto it = list_.begin(); it != list_.end();) {
        if (it->blockA != block && it->blockB != block) {
            ++it;
            continue;
        }
        partners.push_back(it->blockA);
        partners.push_back(it->blockB);
        // The score is copied because erase destroys the record. The broken callback runs inside
        // this loop and must not change list_.
        const int score = it->score;
        it = list_.erase(it);
        events_.broken(score);
    }
    // Lites are settled after all erasing, so a partner in another combo keeps its own. With A-B
    // and B-C listed, removing A clears A's lite but leaves B's.
    for (BlockObj* partner : partners) {
        if (!names(partner)) partner->removeLite();
    }
    updateCounter();
    events_.lost();
}

bool ComboBook::stands(int numberA, int numberB) const {
    return std::any_of(list_.begin(), list_.end(), [&](const ComboRecord& r) {
        // The numbers are read from the passengers, not from the record, so listed passengers must
        // still exist.
        const int a = r.blockA->getBlockNumber();
        const int b = r.blockB->getBlockNumber();
        return (numberA == a || numberA == b) && (numberB == a || numberB == b);
    });
}

void ComboBook::updateCounter() {
    if (auto* counter = round_.getChildByTag<Label>(RoundContext::TAG_COMBO_NUM)) {
        counter->setString(std::to_string(list_.size()));
    }
}
