#pragma once

#include <string>

namespace engine {
class Node;
}
class BlockObj;

// The platform drawn: the pool with the waiting passenger, the next slot and the police box.
class Platform {
public:
    // The platform stands on `layer`, the round's own.
    explicit Platform(engine::Node& layer);

    void createBlockPool();
    void createTrashBox();
    void showInNextSlot(BlockObj& block);
    void placeInPool(BlockObj& block);
    // Whether the passenger's centre is over the pool or the police box.
    bool isBlockPool(const BlockObj& block) const;
    bool isTrashBox(const BlockObj& block) const;
    void changeTrashBox(const std::string& file);

private:
    engine::Node& layer_;
};
