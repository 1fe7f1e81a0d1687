#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Touch.h"
#include "engine/nodes/Sprite.h"
#include "game/data/PassengerKind.h"

class PassengerListener;

// One passenger drawn: a polyomino of 70-point cells with its picture laid over it. It
// shows what the round decides and tells its listener about the touches it takes.
class BlockObj : public engine::Sprite {
public:
    static constexpr int TAG_CELL = 0;
    static constexpr int TAG_PICTURE = 1;
    static constexpr int TAG_LITE = 2;
    static constexpr int WOBBLE_ACTION_TAG = 1000;
    static constexpr float CELL = 70;
    static constexpr float POOL_SCALE = 0.5f;

    struct BlockData {
        engine::Sprite* sprite = nullptr;
        int x = 0, y = 0;
    };

    // Passenger `id` of the round, of `kind`; its touches go to `listener`.
    static BlockObj* create(int id, const PassengerKind& kind, PassengerListener& listener);
    bool init(int id, const PassengerKind& kind, PassengerListener& listener);
    const char* getClassName() const override { return "BlockObj"; }

    int id() const { return id_; }
    const std::string& getFileName() const { return fileName_; }
    int getBlockNumber() const { return blockNumber_; }
    int getBlockWidth() const { return blockWidth_; }
    int getBlockHeight() const { return blockHeight_; }
    const std::vector<BlockData>& getBlockCells() const { return blockCells_; }
    // The cell sprites (children tagged 0), in child order.
    std::vector<engine::Sprite*> cellSprites() const;
    bool isFlippedBlock() const { return flippedX_; }
    const engine::Vec2& getBeforePoint() const { return beforePoint_; }

    // Waiting in the pool, whose box takes touches meant for it.
    void placeInPool(const engine::Vec2& position, const engine::Rect& poolBox);
    // Lifted under the touch: drawn above the others, at full size; `raise` points above
    // the touch (its lowest edge there), else centred under it.
    void lift(const engine::Vec2& location, float raise);
    // Held where it stands (a tap): drawn above the others and wobbling.
    void hold();
    // A held passenger at full size at `location`, as `lift` puts it.
    void carry(const engine::Vec2& location, float raise);
    void followTouch(const engine::Vec2& location);
    // The drag is over: drawn as a resting passenger again.
    void settle();
    // Back where the lift began: in the car at full size, else in the pool.
    void moveBeforePoint(bool inCar);
    void mirror();
    // Shrinks into the police box; `done` runs once it is gone.
    void throwAway(std::function<void()> done);
    // A short shake of the picture: no.
    void shakeNo();
    bool isTouchBlock(const engine::Vec2& point) const;
    void touchBlockAction();
    void addLite();
    void removeLite();
    void showNotYetText();

private:
    void addBlock(int x, int y);
    void addImage(const std::string& frameName);
    void addEventListener();
    bool onTouchBegan(const engine::Touch& touch);

    PassengerListener* listener_ = nullptr;
    std::vector<BlockData> blockCells_;
    engine::Vec2 beforePoint_;
    float raise_ = 0;
    std::optional<engine::Rect> poolBox_;
    int id_ = -1;
    int blockWidth_ = 0;
    int blockHeight_ = 0;
    bool flippedX_ = false;
    std::string fileName_;
    int blockNumber_ = 0;
};
