#pragma once

#include <string>

namespace engine {
class Node;
}
class BlockObj;

// The platform drawn: the pool with the waiting passenger, the next slot and the police box,
// the slot on the pool's left and the box on its right, or mirrored for the left hand.
class Platform {
public:
    // The platform stands on `layer`, the round's own.
    Platform(engine::Node& layer, bool leftHanded);

    // +1 where the police box stands right of the pool, -1 where it stands left.
    float trashSide() const { return leftHanded_ ? -1.0f : 1.0f; }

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
    bool leftHanded_;
};
