#pragma once

#include <string>
#include <vector>

#include "game/round/RoundData.h"

namespace engine {
class Node;
}
class BlockObj;
class RoundContext;
class RoundRandom;
class StageManager;

// The platform's supply: the pool with the waiting passenger, the next slot, the trash
// box, and the draw of each new passenger (the rare one included).
class PassengerSupply {
public:
    static constexpr int RARE_NUMBER = 100;
    static constexpr int RARE_LIMIT = 5;

    // The supply stands on `layer`, the round's own, and draws from `kinds`, which every draw
    // reorders; `round` makes the passengers and may script them, `settings` tell whether the
    // rare item is on; every draw comes from `random`.
    PassengerSupply(engine::Node& layer, RoundContext& round, const StageManager& settings,
                    std::vector<PassengerKind>& kinds, RoundRandom& random);

    void createBlockPool();
    void createTrashBox();
    void createInitBlock();
    void createNextBlock();
    void moveToNextBlock();
    bool isBlockPool(BlockObj* block) const;
    bool isTrashBox(BlockObj* block) const;
    void changeTrashBox(const std::string& file);
    void addRemoveBlocks(BlockObj* block);

    int getRareNum() const { return rareNum_; }
    void setRareNum(int count) { rareNum_ = count; }

private:
    PassengerKind draw(bool logRareRoll);
    BlockObj* build(const PassengerKind& kind);
    void placeInPool(BlockObj* block);

    engine::Node& layer_;
    RoundContext& round_;
    const StageManager& settings_;
    std::vector<PassengerKind>& kinds_;
    RoundRandom& random_;
    int rareNum_ = 0;
    std::vector<BlockObj*> removeBlocks_;  // not owned; only counted
};
