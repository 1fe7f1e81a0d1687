#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"

namespace engine {
class Touch;
class Event;
}  // namespace engine
class RoundContext;

// One passenger: a polyomino of 70-point cells with its picture laid over it. It handles
// its own touches: pick up, drag, drop into the car, mirror on the pool, throw away.
class BlockObj : public engine::Sprite {
public:
    static constexpr int TAG_CELL = 0;
    static constexpr int TAG_PICTURE = 1;
    static constexpr int TAG_LITE = 2;
    static constexpr int WOBBLE_ACTION_TAG = 1000;
    static constexpr float CELL = 70;

    struct BlockData {
        engine::Sprite* sprite = nullptr;
        int x = 0, y = 0;
        int posX = -1, posY = -1;
    };

    static BlockObj* create(int w, int h);
    bool init(int w, int h);
    const char* getClassName() const override { return "BlockObj"; }

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // Ends a drag that was taken away: the passenger goes back to where it was.
    void putBack();
    virtual const std::string& getFileName() const { return fileName_; }
    virtual void setFileName(const std::string& name) { fileName_ = name; }
    virtual bool getIsMoveBlock() const { return isMoveBlock_; }
    virtual void setIsMoveBlock(bool movable) { isMoveBlock_ = movable; }
    virtual int getBlockNumber() const { return blockNumber_; }
    virtual void setBlockNumber(int number) { blockNumber_ = number; }
    virtual void addEventListener();

    void setBlockSize(int w, int h);
    int getBlockWidth() const { return blockWidth_; }
    int getBlockHeight() const { return blockHeight_; }
    void addBlock(int x, int y);
    void addImage(const std::string& frameName);
    void setBlockCell(int column, int row, engine::Sprite* cell);
    int getBlockPosX(engine::Sprite* cell) const;
    int getBlockPosY(engine::Sprite* cell) const;
    void setBlockCellBlank();
    void changeBlockColor(const engine::Color3B& color);
    void setBlockOpacity(int opacity);
    bool isTouchBlock(const engine::Vec2& point) const;
    void touchBlockAction();
    void addLite();
    void removeLite();
    void moveBeforePoint();

    const std::vector<BlockData>& getBlockCells() const { return blockCells_; }
    // The cell sprites (children tagged 0), in child order.
    std::vector<engine::Sprite*> cellSprites() const;
    bool isFlippedBlock() const { return flippedX_; }
    const engine::Vec2& getBeforePoint() const { return beforePoint_; }

protected:
    // The round this passenger belongs to, or nullptr when its parent is no round.
    RoundContext* round() const;
    // What a drop that left the car does on the pool / trash box, and what a drop in the car
    // does (hooks for scripted rounds).
    virtual void dropOutsideCar(RoundContext* scene);
    virtual void dropInsideCar(RoundContext* scene);
    void mirror();
    void throwAway(RoundContext* scene);
    void followTouch(const engine::Vec2& location);
    void showNotYetText();

private:
    std::vector<BlockData> blockCells_;
    engine::Vec2 beforePoint_;
    int blockWidth_ = 0;
    int blockHeight_ = 0;
    bool flippedX_ = false;
    std::string fileName_;
    bool isMoveBlock_ = false;
    int blockNumber_ = 0;
};
