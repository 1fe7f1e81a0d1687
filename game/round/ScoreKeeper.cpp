#include "game/round/ScoreKeeper.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "game/round/BlockObj.h"
#include "game/round/FloatingText.h"
#include "game/round/GameScene.h"
#include "game/round/HeaderLayer.h"
#include "game/session/StageManager.h"
#include "game/ui/GameFont.h"

using namespace engine;

ScoreKeeper::ScoreKeeper(GameScene& scene) : scene_(scene) {}

int ScoreKeeper::withItem(int points) const {
    if (!StageManager::getInstance()->getIsScoreUp()) return points;
    return static_cast<int>(static_cast<double>(points) * 1.5);
}

void ScoreKeeper::showScore() {
    if (auto* header = scene_.getChildByTag<HeaderLayer>(GameScene::TAG_HEADER)) header->updateScore(score_);
}

void ScoreKeeper::addScore(int points) {
    score_ += withItem(points);
    showScore();
    scene_.achieveScore();
}

void ScoreKeeper::decScore(int points) {
    score_ = std::max(score_ - withItem(points), 0);
    showScore();
    scene_.removeAchieveScore();
}

void ScoreKeeper::decScore(int points, BlockObj* block) {
    FloatingText text{"-" + std::to_string(withItem(points)),
                      24,
                      Color4B(251, 208, 29, 255),
                      Color4B(255, 0, 0, 255),
                      3,
                      130,
                      true};
    const Vec2 centre =
        block->getPosition() + Vec2(block->getContentSize().width / 2, block->getContentSize().height / 2);
    text.showAt(&scene_, centre, GameScene::TAG_FLOATING_SCORE);
}

void ScoreKeeper::trainAggregate(int occupied, int rideRate) {
    const CarTally tally{occupied * 100, rideRate};
    debugLog("==== SCORE:%d, RIDE RATE:%d%% ====", tally.score, tally.rideRate);
    if (tally.rideRate > 99) {
        addScore(FULL_CAR_BONUS);
        ++packedVehicleNum_;
        if (auto* counter = scene_.getChildByTag<Label>(GameScene::TAG_FULL_NUM)) {
            counter->setString(std::to_string(packedVehicleNum_));
        }
    }
    trainScores_.push_back(tally);
    scene_.achievePackedVehicle();
}

int ScoreKeeper::fullCarCount() const {
    return static_cast<int>(std::count_if(trainScores_.begin(), trainScores_.end(),
                                          [](const CarTally& t) { return t.rideRate > 99; }));
}

void ScoreKeeper::showPlayData() {
    Director* director = Director::getInstance();
    const float cx = director->getVisibleOrigin().x + director->getVisibleSize().width / 2;
    Node* headerBg = scene_.getChildByTag(GameScene::TAG_HEADER)->getChildByTag(GameScene::TAG_HEADER_BG);
    const float headerBottom = headerBg->getPositionY() - headerBg->getContentSize().height;

    Sprite* comboBg = Sprite::create("pzl/combo_bg.png");
    comboBg->setAnchorPoint({1.0f, 0.5f});
    comboBg->setPosition(cx + 30 - 2.5f, headerBottom - comboBg->getContentSize().height / 2 - 1);
    scene_.addChild(comboBg, GameScene::TAG_COMBO_BG, GameScene::TAG_COMBO_BG);

    Sprite* fullBg = Sprite::create("pzl/full_bg.png");
    fullBg->setAnchorPoint({0.0f, 0.5f});
    fullBg->setPosition(cx + 30 + 2.5f, comboBg->getPositionY());
    scene_.addChild(fullBg, GameScene::TAG_FULL_BG, GameScene::TAG_FULL_BG);

    auto counter = [&](int value, const Color4B& outline, const Vec2& position, int tag) {
        Label* label = Label::createWithTTF(std::to_string(value), GAME_FONT, 36);
        label->setTextColor(Color4B(255, 255, 255, 255));
        label->enableOutline(outline, 3);
        label->setAnchorPoint({1.0f, 0.0f});
        label->setPosition(position);
        scene_.addChild(label, tag, tag);
    };
    counter(static_cast<int>(scene_.getComboList().size()), Color4B(13, 174, 255, 255),
            {comboBg->getPositionX() - 4, comboBg->getPositionY() - comboBg->getContentSize().height / 2 - 7},
            GameScene::TAG_COMBO_NUM);
    counter(packedVehicleNum_, Color4B(255, 26, 26, 255),
            {fullBg->getPositionX() + fullBg->getContentSize().width - 4,
             fullBg->getPositionY() - fullBg->getContentSize().height / 2 - 7},
            GameScene::TAG_FULL_NUM);
}
