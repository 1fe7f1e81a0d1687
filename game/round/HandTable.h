#pragma once

class BlockObj;
class Round;
struct RoundMove;

// What the player's hand plays on: the round as it stands, the passengers' sprites, and the
// one way a move goes in.
class HandTable {
public:
    virtual const Round& play() const = 0;
    virtual BlockObj* spriteOf(int id) const = 0;
    virtual void apply(const RoundMove& move) = 0;

protected:
    ~HandTable() = default;
};
