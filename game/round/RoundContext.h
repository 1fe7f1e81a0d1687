#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/data/PassengerKind.h"
#include "game/round/RoundData.h"
#include "game/rules/Condition.h"

class BlockObj;
namespace engine {
class Sprite;
}

// The round as its passengers, header and windows see it: the operations they call on the
// round by name, which GameScene implements (the training round overrides some). The
// round's tags live here too, so that nothing below the scene needs the scene itself.
class RoundContext {
public:
    // Children of the round (tag equals z-order).
    enum Tag {
        TAG_POOL = 34,
        TAG_NEXT_SLOT = 35,
        TAG_CAR = 36,
        TAG_PLATFORM = 38,
        TAG_SHADOW = 39,
        TAG_BLOCK = 42,
        TAG_DOOR_LEFT = 43,
        TAG_DOOR_RIGHT = 44,
        TAG_TRASH = 45,
        TAG_BLOCK_THROWN = 46,
        TAG_NEXT_TRAIN_MENU = 47,
        TAG_BLOCK_DRAGGED = 49,
        TAG_FLOATING_SCORE = 52,
        TAG_HURRY_UP = 53,
        TAG_STAR_2 = 54,
        TAG_STAR_1 = 55,
        TAG_STAR_0 = 56,
        TAG_COMBO_BG = 57,
        TAG_COMBO_NUM = 58,
        TAG_FULL_BG = 59,
        TAG_FULL_NUM = 60,
        TAG_PAUSE_MENU = 61,
        TAG_NOT_YET = 62,
        TAG_START_SIGN = 63,
        TAG_HEADER = 64,
        TAG_HEADER_BG = 65,
        TAG_PAUSE_WINDOW = 67,
        TAG_RESULT_WINDOW = 68,
    };

    virtual ~RoundContext() = default;

    // Clock and board.
    virtual float getGameTimer() const = 0;
    virtual void setIsPause(bool pause) = 0;
    virtual bool isTimeup() const = 0;
    virtual bool isMoveBlock() const = 0;
    virtual void setIsMoveBlock(bool locked) = 0;
    virtual bool isFullVehicle() const = 0;

    // The car.
    virtual bool isInCells(const engine::Vec2& point) const = 0;
    virtual bool isInCells(BlockObj* block) const = 0;
    virtual bool isCollisionBlock(BlockObj* block) const = 0;
    virtual void setCellPosition(BlockObj* block) = 0;
    // The cell setCellPosition would snap the passenger to; none when it covers no free cell.
    virtual std::optional<CellIndex> snapCellOf(BlockObj* block) const = 0;
    virtual void setCellState(BlockObj* block) = 0;
    virtual void setCellsBlank(int column, int row) = 0;
    virtual void removeBlockInCells(BlockObj* block) = 0;

    // The platform's supply.
    virtual bool isBlockPool(BlockObj* block) const = 0;
    virtual bool isTrashBox(BlockObj* block) const = 0;
    virtual void moveToNextBlock() = 0;
    virtual void changeTrashBox(const std::string& file) = 0;
    virtual void addRemoveBlocks(BlockObj* block) = 0;

    // Combos and score.
    virtual void removeCombo(BlockObj* block) = 0;
    virtual void decScore(int points, BlockObj* block) = 0;
    virtual int getScore() const = 0;

    // The station and the outcome.
    virtual const std::string& getStationName() const = 0;
    virtual const std::vector<ConditionRecord>& getClearConditions() const = 0;
    virtual const std::vector<ConditionRecord>& getAchievements() const = 0;
    virtual bool isClear() const = 0;
    virtual bool hasAchieveStar(int achievement) const = 0;

    // The windows.
    virtual void resumeGame() = 0;
    virtual void showResultData() = 0;
    virtual void showResultStar() = 0;
    virtual void showResultClearAnim(engine::Sprite* glow) = 0;
    virtual void showResultStarEffect(engine::Sprite* star) = 0;

    // What a scripted round decides otherwise.
    // Whether the round and its windows show native and house advertisements.
    virtual bool showsAds() const = 0;
    // The result's OK: where the player goes from the result window.
    virtual void leaveAfterResult() = 0;
    // Whether the result's retry and the pause window's map return respond.
    virtual bool canRetry() const = 0;
    virtual bool canLeaveRound() const = 0;
    // Whether the result shares the station and score, or the game's own text.
    virtual bool sharesStation() const = 0;
    virtual BlockObj* createPassenger(int w, int h) const = 0;
    // The next passenger a script hands out before any random one; none by default.
    virtual std::optional<PassengerKind> scriptedPassenger() = 0;
    // Whether the rare item's passenger can be drawn at all.
    virtual bool drawsRare() const = 0;
};
