#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/menu/TitleScene.h"
#include "game/round/BlockObj.h"
#include "game/round/CarGrid.h"
#include "game/tutorial/TutorialGameScene.h"
#include "tests/menu/FrontDoorFixture.h"
#include "tests/support/NodeTexts.h"

// The game launched from the built assets with a fresh save, playing the training rounds as
// a player does: through the script windows, dragging the waiting passenger by one of its
// cells.
class TutorialFixture : public FrontDoorFixture {
protected:
    static constexpr float BOARD_OPENS = 3.4f;  // from the round's first frame

    // Title, start, and the training line as the start leads there.
    void startFromTitle() {
        show(TitleScene::createScene());
        run(2.1f);
        ASSERT_TRUE(tap("TitleScene/#17/StartBtn"));
        frame();
    }
    // Training round `stage` at progress p, built as play builds it, run until the board opens.
    void startRound(int stage, int progress) {
        DataManager::getInstance()->setTutorial(progress);
        StageManager::getInstance()->setStage(stage);
        engine::Scene* scene = TutorialGameScene::createScene();
        ASSERT_NE(scene, nullptr) << GameScene::lastError();
        show(scene);
        run(BOARD_OPENS);
    }

    TutorialGameScene* round() const { return dynamic_cast<TutorialGameScene*>(topLayer()); }
    std::vector<std::string> scriptTexts() const {
        return textsIn(round()->getChildByTag(TutorialGameScene::TAG_SCRIPT));
    }
    bool scriptStarts(const std::string& opening) const {
        const std::vector<std::string> texts = scriptTexts();
        return texts.size() == 1 && texts[0].starts_with(opening);
    }
    void pressScriptOk() { ASSERT_TRUE(tap("GameScene/#70/ScriptOkMenu/ScriptOk")); }

    BlockObj* waiting() const { return round()->getChildByName<BlockObj>("MoveBlock"); }
    BlockObj* next() const { return round()->getChildByName<BlockObj>("NextBlock"); }
    // The lower-left corner of a car cell in world points.
    engine::Vec2 cellCorner(int column, int row) const {
        const engine::Sprite* cell = round()->carGrid().cellSprite(column, row);
        return cell->getParent()->convertToWorldSpace(cell->getPosition());
    }
    // Picks the waiting passenger up by its first cell and drops it with its lower-left
    // corner at `corner`.
    void dropWaitingAt(engine::Vec2 corner) {
        BlockObj* block = waiting();
        ASSERT_NE(block, nullptr);
        const engine::Sprite* first = block->cellSprites().front();
        const engine::Vec2 grip = block->convertToWorldSpace(first->getPosition() + engine::Vec2(35, 35));
        const engine::Size size = block->getContentSize();
        const engine::Vec2 to = corner + engine::Vec2(size.width / 2, size.height / 2);
        drag(grip, to);
    }
    void drag(engine::Vec2 from, engine::Vec2 to) {
        driver().touchDown(from);
        frame();
        driver().touchMove(to);
        frame();
        driver().touchUp(to);
        frame();
    }
    void dropWaitingOnCell(int column, int row) { dropWaitingAt(cellCorner(column, row)); }
    void dropWaitingOnTrash() {
        const engine::Node* trash = round()->getChildByTag(GameScene::TAG_TRASH);
        const engine::Size size = waiting()->getContentSize();
        dropWaitingAt(trash->getPosition() - engine::Vec2(size.width / 2, size.height / 2));
    }
    // Takes the passenger holding that cell back out of the car and hands it to the police.
    void throwAwayFromCell(int column, int row) {
        const engine::Vec2 from = cellCorner(column, row) + engine::Vec2(35, 35);
        const engine::Vec2 trash = round()->getChildByTag(GameScene::TAG_TRASH)->getPosition();
        drag(from, trash);
    }
    // Plays on until the result window shows the script's closing window.
    void runToClosingWindow() {
        for (int i = 0; i < 90 * 30 && !round()->getChildByTag(GameScene::TAG_RESULT_WINDOW); ++i) frame();
        run(3);
    }

    using WindowVisit = std::function<void(engine::Node* blocker, const std::string& step)>;
    // From the title through both training rounds as a player goes, handing each script
    // window of the map and of the rounds to `visit` (by the node that holds it) as it opens,
    // and telling `afterOk` (when given) each step whose OK was just pressed.
    void visitEveryScriptWindow(const WindowVisit& visit,
                                const std::function<void(const std::string& step)>& afterOk = {}) {
        const auto onMap = [&](const std::string& step) {
            visit(find("StageSelectScene/#20/#68"), step);
            ASSERT_TRUE(tap("StageSelectScene/#20/#68/ScriptOkMenu/ScriptOk"));
            if (afterOk) afterOk(step);
        };
        const auto inRound = [&](const std::string& step, bool ok = true) {
            visit(round()->getChildByTag(TutorialGameScene::TAG_SCRIPT), step);
            if (ok) pressScriptOk();
            if (afterOk) afterOk(step);
        };
        run(2.1f);
        ASSERT_TRUE(tap("TitleScene/#17/StartBtn"));
        run(0.5f);
        onMap("map T1");
        ASSERT_TRUE(tap("StageSelectScene/#20/#21/MapContent/#22/#10000/StationBtn"));
        ASSERT_TRUE(tap("StageSelectScene/#20/#27/PlayBtnMenu/PlayBtn"));
        frame();
        run(BOARD_OPENS);
        inRound("round 1 T1");
        inRound("round 1 T2");
        dropWaitingOnCell(0, 0);
        inRound("round 1 T3");
        inRound("round 1 T4");
        dropWaitingOnTrash();
        inRound("round 1 T5");
        runToClosingWindow();
        inRound("round 1 T6");
        ASSERT_TRUE(tap("GameScene/#68/Buttons/OkBtn"));
        run(3);
        onMap("map T2");
        ASSERT_TRUE(tap("StageSelectScene/#20/#27/Background/ScoreUpItem"));
        onMap("map T3");
        ASSERT_TRUE(tap("StageSelectScene/#20/#27/PlayBtnMenu/PlayBtn"));
        frame();
        run(BOARD_OPENS);
        inRound("round 2 T7");
        dropWaitingOnCell(0, 0);
        dropWaitingOnCell(1, 0);
        inRound("round 2 T8");
        runToClosingWindow();
        inRound("round 2 T9", false);
    }
};
