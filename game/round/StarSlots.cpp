#include "game/round/StarSlots.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/actions/JumpBy.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Spawn.h"
#include "engine/nodes/Sprite.h"
#include "game/data/ComboTable.h"
#include "game/progress/DataManager.h"
#include "game/round/GameScene.h"
#include "game/session/StageManager.h"
#include "game/ui/ConditionText.h"

using namespace engine;

namespace {
const char* const STAR_NAME = "AchieveStar";

}  // namespace

StarSlots::StarSlots(GameScene& scene) : scene_(scene) {}

Node* StarSlots::slot(int achievement) const {
    return scene_.getChildByTag(GameScene::TAG_STAR_0 - achievement);
}

int StarSlots::type(int achievement) const {
    const auto& list = scene_.getAchievements();
    return achievement < static_cast<int>(list.size()) ? ConditionText::type(list[achievement]) : -1;
}

int StarSlots::target(int achievement) const {
    return ConditionText::target(scene_.getAchievements()[achievement]);
}

bool StarSlots::hasStar(int achievement) const {
    Node* s = slot(achievement);
    return s && s->getChildByName(STAR_NAME) != nullptr;
}

void StarSlots::showStars() {
    Node* headerBg = scene_.getChildByTag(GameScene::TAG_HEADER)->getChildByTag(GameScene::TAG_HEADER_BG);
    const Vec2 h = headerBg->getPosition();
    const Size hs = headerBg->getContentSize();
    float x = h.x - hs.width / 2 + 3;
    for (int tag : {GameScene::TAG_STAR_0, GameScene::TAG_STAR_1, GameScene::TAG_STAR_2}) {
        Sprite* star = Sprite::create("pzl/star00.png");
        star->setAnchorPoint({0, 0.5f});
        star->setPosition(x, h.y - hs.height - star->getContentSize().height / 2 - 10);
        scene_.addChild(star, tag, tag);
        x += star->getContentSize().width + 3;
    }
}

void StarSlots::win(int achievement) {
    Node* s = slot(achievement);
    Sprite* star = Sprite::create("pzl/star01.png");
    star->setName(STAR_NAME);
    star->setScale(0);
    star->setPosition(s->getContentSize().width / 2, s->getContentSize().height / 2);
    s->addChild(star);
    star->runAction(Spawn::create({ScaleTo::create(0.5f, 1.0f), JumpBy::create(0.5f, {0, 0}, 10, 1)}));
}

void StarSlots::lose(int achievement) { slot(achievement)->removeChildByName(STAR_NAME, true); }

template <class Test>
void StarSlots::forEachOfType(int conditionType, bool lit, Test test) {
    for (int i = 0; i < 3; ++i) {
        if (type(i) != conditionType || !slot(i) || hasStar(i) != lit) continue;
        if (test(target(i))) lit ? lose(i) : win(i);
    }
}

void StarSlots::achieveScore() {
    forEachOfType(0, false, [&](int goal) { return scene_.getScore() >= goal; });
}

void StarSlots::removeAchieveScore() {
    forEachOfType(0, true, [&](int goal) { return scene_.getScore() < goal; });
}

void StarSlots::achieveRideRate() {
    if (!scene_.getTrainScores().empty()) return;
    forEachOfType(1, false, [&](int goal) { return scene_.currentRideRate() >= goal; });
}

void StarSlots::removeAchieveRideRate() {
    if (!scene_.getTrainScores().empty()) return;
    forEachOfType(1, true, [&](int goal) { return scene_.currentRideRate() < goal; });
}

void StarSlots::achievePackedVehicle() {
    forEachOfType(2, false, [&](int goal) { return scene_.getFullCarCount() >= goal; });
}

bool StarSlots::comboStands(int index) const {
    const Combo* wanted = ComboTable::shared().at(index);
    if (!wanted) return false;
    const int a = wanted->blockA;
    const int b = wanted->blockB;
    for (const ComboRecord& record : scene_.getComboList()) {
        if ((a == record.numberA || a == record.numberB) && (b == record.numberA || b == record.numberB))
            return true;
    }
    return false;
}

void StarSlots::achieveCombo() {
    if (scene_.getComboList().empty()) return;
    forEachOfType(3, false, [&](int index) { return comboStands(index); });
}

void StarSlots::removeAchieveCombo() {
    forEachOfType(3, true, [&](int index) { return scene_.getComboList().empty() || !comboStands(index); });
}

bool StarSlots::isClear() const {
    return judge(scene_.getClearConditions(), scene_.getScore(), scene_.getTrainScores());
}

bool StarSlots::judge(const std::vector<ConditionRecord>& conditions, int score,
                      const std::vector<CarTally>& tallies) {
    bool verdict = false;
    for (const ConditionRecord& condition : conditions) {
        const int goal = ConditionText::target(condition);
        bool holds;
        switch (ConditionText::type(condition)) {
            case 0:
                debugLog("Score: %d", score);
                holds = score >= goal;
                break;
            case 1: {
                const int rate = tallies.empty() ? 0 : tallies.front().rideRate;
                debugLog("First Ride Rate: %d%%", rate);
                holds = rate >= goal;
                break;
            }
            case 2: {
                const auto full = std::count_if(tallies.begin(), tallies.end(),
                                                [](const CarTally& t) { return t.rideRate > 99; });
                debugLog("Ride Rate 100%%: %d", static_cast<int>(full));
                holds = full >= goal;
                break;
            }
            default:
                if (!verdict) return false;
                continue;
        }
        if (!holds) return false;
        verdict = true;
    }
    return verdict;
}

void StarSlots::updateStageData() {
    StageManager* stages = StageManager::getInstance();
    DataManager* data = DataManager::getInstance();
    const int area = stages->getArea();
    const int stage = stages->getStage();
    if (data->getClearState(area, stage) != CLEARED) {
        data->addCoin(1);
        data->save();
    }
    data->setClearState(area, stage, CLEARED);
    data->setBestScore(area, stage, scene_.getScore());
    for (int i = 0; i < 3; ++i) {
        if (!hasStar(i)) continue;
        if (!data->getAchievement(area, stage, i)) {
            data->addCoin(1);
            data->save();
        }
        data->setAchievement(area, stage, i);
    }
    if (stage + 1 < stages->getMaxStage() && data->getClearState(area, stage + 1) == LOCKED) {
        data->setClearState(area, stage + 1, OPENED);
        stages->setIsNewStage(true);
    }
    data->stageSave();
}
