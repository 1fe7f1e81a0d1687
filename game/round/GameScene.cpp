#include "game/round/GameScene.h"

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeIn.h"
#include "engine/core/actions/FadeOut.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/Sequence.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "game/data/ComboTable.h"
#include "game/data/StageDataReader.h"
#include "game/platform/NativeLauncher.h"
#include "game/progress/AudioManager.h"
#include "game/progress/DataManager.h"
#include "game/round/BlockObj.h"
#include "game/round/CarGrid.h"
#include "game/round/ComboBook.h"
#include "game/round/HeaderLayer.h"
#include "game/round/PassengerSupply.h"
#include "game/round/PauseWindow.h"
#include "game/round/ResultWindow.h"
#include "game/round/ScoreKeeper.h"
#include "game/round/StarSlots.h"
#include "game/rules/RoundClock.h"
#include "game/rules/Scoring.h"
#include "game/session/SceneRouter.h"
#include "game/session/StageManager.h"
#include "game/ui/BandColor.h"
#include "game/ui/PressedButton.h"

using namespace engine;

namespace {
const char* const DOOR_SE = "se/train-door1.mp3";
constexpr float DOOR_SECONDS = 0.7f;
constexpr float SLIDE_SECONDS = 0.3f;

std::string& lastErrorText() {
    static std::string text;
    return text;
}
}  // namespace

const std::vector<std::vector<int>> GameScene::BLOCKS_TABLE = {
    {17, 3, 16, 25, 6, 9, 27, 1, 2, 18, 22}, {1, 2, 18, 22, 4, 8, 0, 12, 16},
    {1, 2, 18, 22, 4, 8, 3, 5, 9, 27},       {1, 2, 18, 22, 4, 8, 7, 13, 20, 27},
    {1, 2, 18, 22, 0, 3, 8, 11, 21},         {1, 2, 18, 22, 0, 3, 16, 19, 25},
    {1, 2, 18, 22, 0, 3, 9, 17, 19, 27},     {1, 2, 18, 22, 5, 16, 4, 8, 12, 27},
    {1, 2, 18, 22, 5, 16, 0, 7, 8, 14},      {1, 2, 18, 22, 5, 16, 4, 8, 21, 27},
    {1, 2, 18, 22, 6, 10, 7, 11, 16, 25},    {1, 2, 18, 22, 6, 10, 0, 3, 4, 8, 16},
    {1, 2, 18, 22, 6, 10, 4, 8, 15, 19},     {1, 2, 18, 22, 7, 23, 6, 11, 20, 21},
    {1, 2, 18, 22, 7, 23, 0, 6, 15, 21, 24}, {1, 2, 18, 22, 7, 23, 8, 12, 14, 16, 17},
    {1, 2, 18, 22, 13, 23, 6, 8, 15, 25},    {1, 2, 18, 22, 13, 23, 3, 4, 8, 24},
    {1, 2, 18, 22, 13, 23, 3, 6, 7, 11, 26}, {1, 2, 18, 22, 20, 21, 0, 3, 4, 7, 11, 14},
    {1, 2, 18, 22, 20, 21, 4, 6, 8, 11, 15}, {1, 2, 18, 22, 20, 21, 6, 8, 10, 11, 16},
    {1, 2, 18, 22, 9, 17, 4, 5, 8, 16},      {1, 2, 18, 22, 9, 17, 7, 15, 23, 26, 27},
    {1, 2, 18, 22, 9, 17, 4, 8, 19, 23, 24},
};

Scene* GameScene::createScene() { return Scene::createWith(create(), BandColor::ROUND); }

GameScene* GameScene::create() {
    clearLastError();
    return createRef<GameScene>();
}

const std::string& GameScene::lastError() { return lastErrorText(); }
void GameScene::clearLastError() { lastErrorText().clear(); }

GameScene::GameScene() = default;

GameScene::~GameScene() = default;

bool GameScene::init() {
    if (!Layer::init()) return false;
    setName("GameScene");
    visible_ = Director::getInstance()->getVisibleRect();
    dataManager_ = DataManager::getInstance();
    stageManager_ = StageManager::getInstance();
    audioManager_ = AudioManager::getInstance();
    // Bad data refuses the round before anything is built or played.
    if (!readStageData()) return false;
    buildCollaborators();

    audioManager_->playBgm("bgm/Hey_So_Jungle.mp3", true);
    if (remembersStation()) dataManager_->setCurStage(stageManager_->getStage());
    dataManager_->setCurScene(GAME);
    showHeader();
    showPlatHome();
    showStars();
    showPlayData();
    showPauseBtn();
    createCell();
    showDoor();
    createBlockPool();
    createTrashBox();
    createNextTrainBtn();
    createInitBlock();
    setIsMoveBlock(true);
    enableNextTrainBtn(false);
    if (showsAds()) {
        NativeLauncher::loadNendNativeAdForSetting();
        NativeLauncher::initAMoAdRectangle();
    }
    scheduleOnce([this](float) { startGame(); }, 1.0f, "InitGame");
    NativeLauncher::sendScreen(screenName());
    return true;
}

std::string GameScene::screenName() const {
    char screen[64];
    std::snprintf(screen, sizeof screen, "GameScene_%d_%d", stageManager_->getArea(),
                  stageManager_->getStage());
    return screen;
}

std::string GameScene::carPicture() const {
    return "pzl/puzzule_bg" + std::to_string(stageManager_->getArea()) + ".jpg";
}

std::string GameScene::doorPicture(bool left) const {
    return std::string(left ? "pzl/door_l" : "pzl/door_r") + std::to_string(stageManager_->getArea()) +
           ".png";
}

HeaderLayer* GameScene::createHeader() const { return HeaderLayer::create(); }

BlockObj* GameScene::createPassenger(int w, int h) const { return BlockObj::create(w, h); }

void GameScene::leaveAfterResult() {
    StageManager::getInstance()->resetData();
    SceneRouter::go(Destination::STAGE_SELECT);
}

bool GameScene::readStageData() {
    if (const std::string& error = ComboTable::shared().error(); !error.empty()) {
        lastErrorText() = error;
        return false;
    }
    std::string error;
    auto entry =
        StageDataReader::readEntry(getStageFileName(), stageManager_->getStage(), !fixedTimeLimit(), error);
    if (!entry) {
        lastErrorText() = error;
        log("%s", error.c_str());
        return false;
    }
    stage_ = std::move(*entry);
    stage_.timeLimit = fixedTimeLimit().value_or(stage_.timeLimit);

    random_.emplace(Random::deviceSeed());
    random_->shuffle(stage_.blockTable);
    const int set = stage_.blockTable.front();
    const auto& table = blocksTable();
    if (set < 0 || set >= static_cast<int>(table.size())) {
        lastErrorText() = getStageFileName() + ": station " + std::to_string(stageManager_->getStage()) +
                          ": key \"block_table\" names block set " + std::to_string(set) +
                          ", which does not exist";
        log("%s", lastErrorText().c_str());
        return false;
    }
    auto usable = StageDataReader::readUsable(table[set], stage_.width, stage_.height, error);
    if (!usable) {
        lastErrorText() = error;
        log("%s", error.c_str());
        return false;
    }
    blockDatas_ = std::move(*usable);
    for (const BlockData& data : blockDatas_) debugLog("block number : %d", data.number);
    fullTime_ = RoundClock::fullTime(stage_.timeLimit, stageManager_->getIsAddTime());
    setGameTimer(fullTime_);
    return true;
}

// The collaborators read what they are given; what happens in them comes back here.
void GameScene::buildCollaborators() {
    grid_ = std::make_unique<CarGrid>(*this, *stageManager_, carPicture(), stage_.width, stage_.height,
                                      CarGrid::Events{
                                          [this] { addScore(Scoring::CELL_POINTS); },
                                          [this] {
                                              decScore(Scoring::CELL_POINTS);
                                              removeAchieveRideRate();
                                          },
                                          [this](BlockObj* block) {
                                              achieveRideRate();
                                              comboBlocks(block);
                                              achieveCombo();
                                          },
                                          [this] { onCarFilled(); },
                                      });
    combos_ = std::make_unique<ComboBook>(*this, *grid_,
                                          ComboBook::Events{
                                              [this](int points) { addScore(points); },
                                              [this](int points) { decScore(points); },
                                              [this] { removeAchieveCombo(); },
                                          });
    scores_ = std::make_unique<ScoreKeeper>(*this, *stageManager_,
                                            ScoreKeeper::Events{
                                                [this] { achieveScore(); },
                                                [this] { removeAchieveScore(); },
                                                [this] { achievePackedVehicle(); },
                                            });
    stars_ = std::make_unique<StarSlots>(*this, stage_, *scores_, *grid_, *combos_, *stageManager_);
    supply_ = std::make_unique<PassengerSupply>(*this, *this, *stageManager_, blockDatas_, *random_);
    pauseWindow_ = std::make_unique<PauseWindow>(*this, *this);
    resultWindow_ = std::make_unique<ResultWindow>(*this, *this);
}

std::string GameScene::getStageFileName() const {
    return StageDataReader::getStageFileName(StageManager::getInstance()->getArea());
}

const std::vector<std::vector<int>>& GameScene::blocksTable() const { return BLOCKS_TABLE; }

// ---- Flow ----

void GameScene::startGame() {
    Sprite* sign = Sprite::create("pzl/start0.png");
    sign->setPosition(visible_.getMidX(), visible_.getMidY());
    addChild(sign, TAG_START_SIGN, TAG_START_SIGN);
    sign->runAction(Sequence::create({
        CallFunc::create([this] { audioManager_->playSe("se/Countdown01-1.mp3"); }),
        DelayTime::create(0.3f),
        FadeOut::create(1.0f),
        CallFunc::create([sign] {
            sign->setTexture("pzl/start01.png");
            sign->setOpacity(255);
        }),
        FadeOut::create(1.0f),
        RemoveSelf::create(),
    }));
    const float travel = doorTravel();
    getChildByTag(TAG_DOOR_LEFT)
        ->runAction(Sequence::create({DelayTime::create(1.6f), MoveBy::create(DOOR_SECONDS, {-travel, 0})}));
    getChildByTag(TAG_DOOR_RIGHT)
        ->runAction(Sequence::create({
            DelayTime::create(1.6f),
            CallFunc::create([this] { audioManager_->playSe(DOOR_SE); }),
            MoveBy::create(DOOR_SECONDS, {travel, 0}),
            CallFunc::create([this] {
                setIsMoveBlock(false);
                enableNextTrainBtn(true);
                scheduleUpdate();
                onBoardOpened();
            }),
        }));
}

void GameScene::update(float dt) {
    if (getGameTimer() <= 0) return;
    const RoundClock::Tick tick = RoundClock::advance(getGameTimer(), dt);
    setGameTimer(tick.left);
    if (!tick.secondPassed) return;
    if (auto* header = getChildByTag<HeaderLayer>(TAG_HEADER)) {
        header->updateTimer(static_cast<float>(tick.shown) / fullTime_);
        header->updateTimer(tick.shown);
    }
    if (tick.hurry) hurryUp();
    if (!tick.timeUp) return;
    unscheduleUpdate();
    removeChildByTag(TAG_HURRY_UP);
    // A passenger still held goes back where it was: the score at time-up is the score.
    Director::getInstance()->getEventDispatcher()->touchCancelled();
    closeDoorForResult();
    // A car already tallied on its way out is not counted twice.
    if (!carTallied_) trainAggregate();
    if (isClear()) {
        debugLog("Stage Clear");
        if (recordsResult()) updateStageData();
    } else {
        debugLog("Stage Failed");
    }
}

void GameScene::hurryUp() {
    if (getChildByTag(TAG_HURRY_UP)) return;
    Sprite* sign = Sprite::create("pzl/countdown.png");
    sign->setOpacity(0);
    sign->setPosition(visible_.getMidX(), visible_.getMidY());
    addChild(sign, TAG_HURRY_UP, TAG_HURRY_UP);
    sign->runAction(RepeatForever::create(Sequence::create({FadeIn::create(0.7f), FadeOut::create(0.7f)})));
}

void GameScene::createNextTrainBtn() {
    Node* trash = getChildByTag(TAG_TRASH);
    MenuItemSprite* item = PressedButton::create("pzl/change_btn.png", [this](Ref*) {
        if (!allowsNextCar()) return;
        audioManager_->clickSe();
        setIsMoveBlock(true);
        enableNextTrainBtn(false);
        closeDoorNextTrain();
    });
    item->setName("NextTrainBtn");
    item->setPosition(trash->getPositionX() + 15, trash->getPositionY() - trash->getContentSize().height / 2 -
                                                      item->getContentSize().height / 2 - 5);
    Menu* menu = Menu::create(item);
    menu->setPosition(0, 0);
    addChild(menu, TAG_NEXT_TRAIN_MENU, TAG_NEXT_TRAIN_MENU);
}

void GameScene::enableNextTrainBtn(bool enable) {
    Node* menu = getChildByTag(TAG_NEXT_TRAIN_MENU);
    if (auto* item = menu ? menu->getChildByName<MenuItem>("NextTrainBtn") : nullptr)
        item->setEnabled(enable);
}

float GameScene::doorTravel() const { return (stage_.width * CarGrid::CELL + 2 * CarGrid::MARGIN) / 2; }

void GameScene::runDoorMove(Node* door, float dx, float duration, bool withSound,
                            std::function<void()> then) {
    if (withSound) audioManager_->playSe(DOOR_SE);
    Action* move = MoveBy::create(duration, {dx, 0});
    Action* action = then ? Sequence::create({move, CallFunc::create(std::move(then))}) : move;
    action->setTag(DOOR_ACTION_TAG);
    door->runAction(action);
}

void GameScene::closeDoorNextTrain() {
    debugLog("NextTrain CloseDoor");
    const float travel = doorTravel();
    runDoorMove(getChildByTag(TAG_DOOR_LEFT), travel, DOOR_SECONDS, false, nullptr);
    runDoorMove(getChildByTag(TAG_DOOR_RIGHT), -travel, DOOR_SECONDS, true, [this] { nextTrain(); });
}

void GameScene::nextTrain() {
    if (isTimeup()) return;
    trainAggregate();
    carTallied_ = true;
    // The passengers leave with the car: from now on they hold no cell (and they are freed on the way).
    const std::vector<BlockObj*> leavingBlocks = grid_->blocksInCells();
    grid_->forgetAllBlocks();
    Layer* leaving = grid_->getContainer();
    const Vec2 shift(leaving->getContentSize().width, 0);
    leaving->runAction(Sequence::create({
        MoveBy::create(SLIDE_SECONDS, shift),
        CallFunc::create([this] {
            grid_->discardCells();
            createNextCell();
        }),
        RemoveSelf::create(),
    }));
    for (BlockObj* block : leavingBlocks) {
        block->runAction(Sequence::create({
            MoveBy::create(SLIDE_SECONDS, shift),
            CallFunc::create([block] {
                // The combo list keeps referring to a highlighted passenger.
                Node* picture = block->getChildByTag(BlockObj::TAG_PICTURE);
                if (picture && picture->getChildByTag(BlockObj::TAG_LITE)) {
                    block->setVisible(false);
                } else {
                    block->removeFromParent();
                }
            }),
        }));
    }
}

void GameScene::onCarFilled() {
    setIsFullVehicle(true);
    setIsMoveBlock(true);
    enableNextTrainBtn(false);
    audioManager_->playSe("se/flash2.mp3");
    closeDoorNextTrain();
}

void GameScene::onCarArrived() { openDoor(); }

void GameScene::openDoor() {
    if (isTimeup()) return;
    const float travel = doorTravel();
    runDoorMove(getChildByTag(TAG_DOOR_LEFT), -travel, DOOR_SECONDS, false, nullptr);
    runDoorMove(getChildByTag(TAG_DOOR_RIGHT), travel, DOOR_SECONDS, true, [this] {
        if (isFullVehicle()) setIsFullVehicle(false);
        setIsMoveBlock(false);
        enableNextTrainBtn(true);
    });
}

void GameScene::closeDoorForResult() {
    setIsMoveBlock(true);
    enableNextTrainBtn(false);
    Node* left = getChildByTag(TAG_DOOR_LEFT);
    Node* right = getChildByTag(TAG_DOOR_RIGHT);
    auto moving = [](Node* door) {
        Action* action = door->getActionByTag(DOOR_ACTION_TAG);
        return action && !action->isDone();
    };
    if (moving(left) || moving(right)) {
        left->stopAllActions();
        right->stopAllActions();
    }
    const float cx = grid_->getBody()->getPositionX();
    const float dl = cx - left->getPositionX();
    const float dr = right->getPositionX() - cx;
    const float half = doorTravel();
    debugLog("TimeUp CloseDoor");
    audioManager_->playSe("se/police-whistle2.mp3");
    left->runAction(
        Sequence::create({DelayTime::create(1.0f), MoveBy::create(dl / half * DOOR_SECONDS, {dl, 0})}));
    right->runAction(Sequence::create({
        DelayTime::create(1.0f),
        CallFunc::create([this] { audioManager_->playSe(DOOR_SE); }),
        MoveBy::create(dr / half * DOOR_SECONDS, {-dr, 0}),
        DelayTime::create(0.2f),
        CallFunc::create([this] { showResult(); }),
    }));
}

void GameScene::showPlatHome() {
    Sprite* platform = Sprite::create("pzl/ph_bg.jpg");
    platform->setAnchorPoint({0.5f, 0});
    platform->setPosition(visible_.getMidX(), visible_.getMinY());
    addChild(platform, TAG_PLATFORM, TAG_PLATFORM);
    Sprite* shadow = Sprite::create("pzl/shadow.png");
    shadow->setPosition(platform->getPositionX(),
                        platform->getPositionY() + platform->getContentSize().height);
    addChild(shadow, TAG_SHADOW, TAG_SHADOW);
}

void GameScene::showDoor() {
    Node* headerBg = getChildByTag(TAG_HEADER)->getChildByTag(TAG_HEADER_BG);
    const float y = headerBg->getPositionY() - headerBg->getContentSize().height;
    const Vec2 at(visible_.getMidX(), y);
    Sprite* left = Sprite::create(doorPicture(true));
    left->setAnchorPoint({1, 1});
    left->setPosition(at);
    addChild(left, TAG_DOOR_LEFT, TAG_DOOR_LEFT);
    Sprite* right = Sprite::create(doorPicture(false));
    right->setAnchorPoint({0, 1});
    right->setPosition(at);
    addChild(right, TAG_DOOR_RIGHT, TAG_DOOR_RIGHT);
}

// The touch that held a dragged passenger never ends when the game leaves the screen.
void GameScene::gameForeground() {
    auto* waiting = getChildByName<BlockObj>("MoveBlock");
    if (waiting && isMoveBlock() && waiting->getLocalZOrder() == TAG_BLOCK_DRAGGED) {
        waiting->putBack();
        waiting->setName("MoveBlock");
    }
    const auto placed = grid_->blocksInCells();
    for (BlockObj* block : placed) {
        if (!isMoveBlock()) break;
        if (block->getLocalZOrder() == TAG_BLOCK_DRAGGED) block->putBack();
    }
}

// ---- Car grid ----

void GameScene::createCell() {
    grid_->build(false);
    carTallied_ = false;
}

void GameScene::createNextCell() {
    Layer* container = grid_->build(true);
    carTallied_ = false;
    container->runAction(
        Sequence::create({MoveBy::create(SLIDE_SECONDS, {Director::getInstance()->getWinSize().width, 0}),
                          CallFunc::create([this] { onCarArrived(); })}));
}

bool GameScene::isInCells(const Vec2& point) const { return grid_->contains(point); }
bool GameScene::isInCells(BlockObj* block) const { return grid_->contains(block); }
bool GameScene::isCollisionBlock(BlockObj* block) const { return grid_->collides(block); }
void GameScene::setCellPosition(BlockObj* block) { grid_->snap(block); }
std::optional<CellIndex> GameScene::snapCellOf(BlockObj* block) const { return grid_->snapCell(block); }
void GameScene::setCellState(BlockObj* block) { grid_->mark(block); }
void GameScene::setCellsBlank(int column, int row) { grid_->clearCell(column, row); }
void GameScene::removeBlockInCells(BlockObj* block) { grid_->forget(block); }
std::vector<std::vector<GameScene::CellState>> GameScene::getCells() const { return grid_->cells(); }
const std::vector<BlockObj*>& GameScene::getBlocksInCells() const { return grid_->blocksInCells(); }
int GameScene::currentRideRate() const { return grid_->rideRate(); }

// ---- Supply ----

int GameScene::getRareNum() const { return supply_->getRareNum(); }
void GameScene::setRareNum(int count) { supply_->setRareNum(count); }
void GameScene::createBlockPool() { supply_->createBlockPool(); }
void GameScene::createTrashBox() { supply_->createTrashBox(); }
void GameScene::createInitBlock() { supply_->createInitBlock(); }
void GameScene::createNextBlock() { supply_->createNextBlock(); }
void GameScene::moveToNextBlock() { supply_->moveToNextBlock(); }
bool GameScene::isBlockPool(BlockObj* block) const { return supply_->isBlockPool(block); }
bool GameScene::isTrashBox(BlockObj* block) const { return supply_->isTrashBox(block); }
void GameScene::changeTrashBox(const std::string& file) { supply_->changeTrashBox(file); }
void GameScene::addRemoveBlocks(BlockObj* block) { supply_->addRemoveBlocks(block); }

// ---- Combos ----

void GameScene::comboBlocks(BlockObj* block) { combos_->comboBlocks(block); }
void GameScene::combo(BlockObj* a, BlockObj* b) { combos_->combo(a, b); }
bool GameScene::isOverlapCombo(BlockObj* a, BlockObj* b) const { return combos_->isOverlapCombo(a, b); }
void GameScene::removeCombo(BlockObj* block) { combos_->removeCombo(block); }
const std::vector<GameScene::ComboList>& GameScene::getComboList() const { return combos_->list(); }

// ---- Score ----

void GameScene::addScore(int points) { scores_->addScore(points); }
void GameScene::decScore(int points) { scores_->decScore(points); }
void GameScene::decScore(int points, BlockObj* block) { scores_->decScore(points, block); }
void GameScene::trainAggregate() { scores_->trainAggregate(grid_->occupiedCount(), grid_->rideRate()); }
void GameScene::showPlayData() { scores_->showPlayData(static_cast<int>(getComboList().size())); }
int GameScene::getScore() const { return scores_->score(); }
int GameScene::getPackedVehicleNum() const { return scores_->packedVehicleNum(); }
int GameScene::getFullCarCount() const { return scores_->fullCarCount(); }
const std::vector<GameScene::TrainScore>& GameScene::getTrainScores() const { return scores_->trainScores(); }

// ---- Header and stars ----

void GameScene::showHeader() {
    HeaderLayer* header = createHeader();
    addChild(header, TAG_HEADER, TAG_HEADER);
    header->showStationName(stage_.name, stage_.nameEn);
    header->showScore(getScore());
    header->showTimer();
}

void GameScene::showStars() { stars_->showStars(); }
void GameScene::achieveScore() { stars_->achieveScore(); }
void GameScene::removeAchieveScore() { stars_->removeAchieveScore(); }
void GameScene::achieveRideRate() { stars_->achieveRideRate(); }
void GameScene::removeAchieveRideRate() { stars_->removeAchieveRideRate(); }
void GameScene::achievePackedVehicle() { stars_->achievePackedVehicle(); }
void GameScene::achieveCombo() { stars_->achieveCombo(); }
void GameScene::removeAchieveCombo() { stars_->removeAchieveCombo(); }
bool GameScene::isClear() const { return stars_->isClear(); }
void GameScene::updateStageData() { stars_->updateStageData(); }
bool GameScene::hasAchieveStar(int achievement) const { return stars_->hasStar(achievement); }

// ---- Windows ----

void GameScene::showPauseBtn() {
    Node* headerBg = getChildByTag(TAG_HEADER)->getChildByTag(TAG_HEADER_BG);
    const Vec2 h = headerBg->getPosition();
    const Size hs = headerBg->getContentSize();
    MenuItemSprite* item = PressedButton::create("pzl/pause.png", [this](Ref*) {
        if (getIsPause()) return;
        audioManager_->clickSe();
        pauseGame();
    });
    item->setName("PauseBtn");
    item->setAnchorPoint({1, 0.5f});
    item->setPosition(h.x + hs.width / 2 - 20, h.y - hs.height - item->getContentSize().height / 2 - 10);
    Menu* menu = Menu::create(item);
    menu->setPosition(0, 0);
    addChild(menu, TAG_PAUSE_MENU, TAG_PAUSE_MENU);
}

void GameScene::pauseGame() { pauseWindow_->open(); }

void GameScene::resumeGame() {
    setIsPause(false);
    resume();
    for (Node* child : getChildren()) child->resume();
    removeChildByTag(TAG_PAUSE_WINDOW, true);
}

void GameScene::onBackKey() {
    const auto press = [](Node* menu, const char* name) {
        auto* button = menu ? menu->getChildByName<MenuItem>(name) : nullptr;
        if (button && button->isEnabled() && button->isVisible()) button->activate();
    };
    const auto buttonsOf = [this](int tag) {
        Node* window = getChildByTag(tag);
        return window ? window->getChildByName("Buttons") : nullptr;
    };
    if (getChildByTag(TAG_RESULT_WINDOW)) {
        press(buttonsOf(TAG_RESULT_WINDOW), "OkBtn");
    } else if (getChildByTag(TAG_PAUSE_WINDOW)) {
        press(buttonsOf(TAG_PAUSE_WINDOW), "ResumeBtn");
    } else {
        press(getChildByTag(TAG_PAUSE_MENU), "PauseBtn");
    }
}

void GameScene::showResult() { resultWindow_->showResult(); }
void GameScene::showResultData() { resultWindow_->showResultData(); }
void GameScene::showResultStar() {
    onResultStars();
    resultWindow_->showResultStar();
}
void GameScene::showResultClearAnim(Sprite* glow) { resultWindow_->showResultClearAnim(glow); }
void GameScene::showResultStarEffect(Sprite* star) { resultWindow_->showResultStarEffect(star); }
