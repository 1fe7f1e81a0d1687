#pragma once

#include <string>
#include <vector>

#include "game/round/RoundData.h"

namespace engine {
class Sprite;
}
class BlockObj;
class GameScene;

// The platform's supply: the pool with the waiting passenger, the next slot, the trash
// box, and the draw of each new passenger (the rare one included).
class PassengerSupply {
public:
    static constexpr int RARE_NUMBER = 100;
    static constexpr int RARE_LIMIT = 5;

    explicit PassengerSupply(GameScene& scene);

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

    GameScene& scene_;
    int rareNum_ = 0;
    std::vector<BlockObj*> removeBlocks_;  // not owned; only counted
};
