/*
 * Runs one round on screen: the round object decides what happens, and this code draws what it
 * reports. Moves go through apply and frame time through update; both end in play, which turns the
 * returned events into sprites, sounds, doors and signs. The round has finished a whole batch
 * before play starts, so handlers that query round_ see the batch's end state. sprites_ links
 * passenger ids to sprites, with nullptr once one has gone. Setup order matters: build makes the
 * round and its helpers, then init adds children that later steps look up by tag.
 */
#include "game/round/GameScene.h"

#include <algorithm>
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
#include "engine/media/PhoneFeatures.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "game/data/BlockSets.h"
#include "game/data/ComboTable.h"
#include "game/data/StageDataReader.h"
#include "game/platform/NativeLauncher.h"
#include "game/play/RoundBuilder.h"
#include "game/progress/AudioManager.h"
#include "game/progress/BestRound.h"
#include "game/progress/DataManager.h"
#include "game/progress/PlaySettings.h"
#include "game/progress/PlaySettings.h"
#include "game/round/BlockObj.h"
#include "game/round/CarDoors.h"
#include "game/round/CarGrid.h"
#include "game/round/FloatingText.h"
#include "game/round/HeaderLayer.h"
#include "game/round/LandingPreview.h"
#include "game/round/PassengerHand.h"
#include "game/round/PauseWindow.h"
#include "game/round/Platform.h"
#include "game/round/PlayCounters.h"
#include "game/round/ResultWindow.h"
#include "game/round/RewardTexts.h"
#include "game/round/StarSlots.h"
#include "game/session/SceneRouter.h"
#include "game/session/StageManager.h"
#include "game/ui/BandColor.h"
#include "game/ui/GameFont.h"
#include "game/ui/PressedButton.h"

using namespace engine;
using Kind = RoundEvent::Kind;

namespace {
// Shared with the car-change rules, so the drawn slide lasts as long as the constant they define.
constexpr float SLIDE_SECONDS = CarChange::SLIDE_SECONDS;
// The phone's buzz for the round's two rewards: a full car is the bigger one.
constexpr int FULL_CAR_BUZZ_MS = 60, COMBO_BUZZ_MS = 30;

// A static inside a function is built on first use, so the text outlives any scene and can be read
// after a scene was refused.
std::string& lastErrorText() {
    static std::string text;
    return text;
}

GameScene::MoveObserver& moveObserver() {
    static GameScene::MoveObserver observer;
    return observer;
}

const char* const CAR_CLOSED_SIGN = "CarClosedSign";
// Under the cells, on the closed doors: the full car's banner, then the sign below it, both
// kept off the car's floor when the cells reach low.
constexpr float FULL_BANNER_DROP = 70;
constexpr float CLOSED_SIGN_DROP = 170;
constexpr float SIGN_ABOVE_FLOOR = 50;
constexpr float BANNER_ABOVE_FLOOR = 140;

// A refusal stands alone in its list. An empty list is not a refusal: the move was taken and
// simply has nothing to draw.
bool refused(const RoundEvents& events) { return events.size() == 1 && events.front().kind == Kind::Refused; }
}  // namespace

const std::vector<std::vector<int>>& GameScene::BLOCKS_TABLE = BlockSets::LINES;

// The observer is shared by all scenes and stays until replaced; setting an empty function
// switches it off, since applyNow tests it before calling.
void GameScene::setMoveObserver(MoveObserver observer) { moveObserver() = std::move(observer); }

Scene* GameScene::createScene() { return Scene::createWith(create(), BandColor::ROUND); }

GameScene* GameScene::create() {
    // Cleared before the attempt, so a text found afterwards belongs to this scene and not to an
    // earlier one.
    clearLastError();
    return createRef<GameScene>();
}

const std::string& GameScene::lastError() { return lastErrorText(); }
void GameScene::clearLastError() { lastErrorText().clear(); }

GameScene::GameScene() : recorder_(ComboTable::shared()) {}

// Defined here because destroying the unique_ptr members needs their complete types, which this
// file includes.
GameScene::~GameScene() = default;

// Leaving the round, by its result or its pause window, lets the screen dim again.
void GameScene::onExit() {
    PhoneFeatures::get().keepAwake(false);
    Layer::onExit();
}

// The managers are fetched before build, which reads the line and station from them. After that
// the order follows lookups: the header comes before the pause button and the doors, which are
// placed from its background, and the trash box before the next-train button, which is placed from
// the trash.
bool GameScene::init() {
    if (!Layer::init()) return false;
    setName("GameScene");
    visible_ = Director::getInstance()->getVisibleRect();
    dataManager_ = DataManager::getInstance();
    stageManager_ = StageManager::getInstance();
    audioManager_ = AudioManager::getInstance();
    // Bad data refuses the round before anything is built or played.
    if (!build()) return false;

    audioManager_->playBgm("bgm/Hey_So_Jungle.mp3", true);
    if (round_->setup().policy.remembersStation) dataManager_->setCurStage(stageManager_->getStage());
    dataManager_->setCurScene(GAME);
    showHeader();
    showPlatHome();
    stars_->showStars();
    counters_->showPlayData();
    showPauseBtn();
    grid_->build(false);
    showDoor();
    platform_->createBlockPool();
    platform_->createTrashBox();
    createNextTrainBtn();
    // The opening events already create passenger sprites and put them in the pool, so the hand,
    // the pool and the car must exist by now.
    play(round_->begin());
    // The button stays disabled through the countdown; startGame enables it once the doors have
    // opened.
    enableNextTrainBtn(false);
    if (round_->setup().policy.showsAds) {
        NativeLauncher::loadNendNativeAdForSetting();
        NativeLauncher::initAMoAdRectangle();
    }
    scheduleOnce([this](float) { startGame(); }, 1.0f, "InitGame");
    NativeLauncher::sendScreen(screenName());
    return true;
}

RoundSetup GameScene::makeSetup() const {
    RoundSetup setup;
    setup.line = stageManager_->getArea();
    setup.station = stageManager_->getStage();
    // The file is chosen by the line alone; the station number goes to the builder separately.
    setup.stageFile = StageDataReader::getStageFileName(setup.line);
    setup.items = {stageManager_->getIsAddTime(), stageManager_->getIsScoreUp(),
                   stageManager_->getIsRareBlock()};
    setup.seed = Random::deviceSeed();
    setup.blockSets = BLOCKS_TABLE;
    return setup;
}

// Returns false with the reason in lastError when the round cannot be built, and then none of the
// helpers exist. On success the helpers are made in dependency order.
bool GameScene::build() {
    std::string error;
    round_ = RoundBuilder::build(makeSetup(), ComboTable::shared(), script(), error);
    if (!round_) {
        lastErrorText() = error;
        // An error of the combo table itself is not logged here; the text is still kept for
        // lastError.
        if (ComboTable::shared().error().empty()) log("%s", error.c_str());
        return false;
    }
    const StageEntry& stage = round_->stage();
    // Half the width of the car, margins included: a car 5 cells wide gives (5 * 70 + 2 * 20) / 2
    // = 195.
    doors_ = std::make_unique<CarDoors>(*this, (stage.width * CarGrid::CELL + 2 * CarGrid::MARGIN) / 2);
    grid_ = std::make_unique<CarGrid>(*this, carPicture(), stage.width, stage.height);
    platform_ = std::make_unique<Platform>(*this, PlaySettings::leftHanded());
    counters_ = std::make_unique<PlayCounters>(*this);
    stars_ = std::make_unique<StarSlots>(*this);
    preview_ = std::make_unique<LandingPreview>(*this, TAG_PREVIEW);
    rewards_ = std::make_unique<RewardTexts>(*this);
    // The hand is given the grid, the preview and the platform by dereferencing their pointers, so
    // it has to be created after all three.
    hand_ = std::make_unique<PassengerHand>(*this, *this, *grid_, *preview_, *platform_, PlaySettings::tapOnly());
    pauseWindow_ = std::make_unique<PauseWindow>(
        *this, PauseWindow::Callbacks{[this] { setIsPause(true); }, [this] { resumeGame(); }});
    return true;
}

std::string GameScene::screenName() const {
    // Room enough: the 10-character prefix, two 32-bit numbers of up to 11 characters, the
    // underscore and the terminator come to 34.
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

BlockObj* GameScene::createPassenger(int id, const PassengerKind& kind, PassengerListener& hand) {
    return BlockObj::create(id, kind, hand);
}

void GameScene::leaveAfterResult() {
    StageManager::getInstance()->resetData();
    SceneRouter::go(Destination::STAGE_SELECT);
}

// Builds a fresh snapshot at each call, so the pause window gets the standing so far and the
// result window the final one. The number of cars is the number of tallies the round holds.
RoundResult GameScene::result() const {
    RoundResult result;
    result.stationName = round_->stage().name;
    result.score = round_->score();
    result.cleared = round_->isClear();
    for (int i = 0; i < 3; ++i) result.stars[i] = round_->hasStar(i);
    result.cars = static_cast<int>(round_->tallies().size());
    result.fullCars = round_->fullCars();
    result.combos = static_cast<int>(round_->combos().size());
    result.clearConditions = round_->stage().clearConditions;
    result.achievements = round_->stage().achievements;
    result.policy = round_->setup().policy;
    return result;
}

// Gives nullptr for a negative id, for one not drawn yet and for a passenger that was thrown away
// or has left, so callers test the result before they draw. Ids are plain indexes: slots are
// emptied but not closed up, which keeps later ids valid.
BlockObj* GameScene::spriteOf(int id) const {
    return id >= 0 && id < static_cast<int>(sprites_.size()) ? sprites_[static_cast<size_t>(id)] : nullptr;
}

// ---- Moves ----

void GameScene::apply(const RoundMove& move) {
    // The round changes first and the drawing follows. A refused move ends here: nothing is drawn
    // and onMoveTaken is not called.
    const RoundEvents events = applyNow(move);
    if (refused(events)) return;
    play(events);
    onMoveTaken(move);
}

RoundEvents GameScene::applyNow(const RoundMove& move) {
    RoundEvents events = round_->apply(move);
    if (refused(events)) return events;
    // Noted after the refusal test, so the record holds accepted moves alone. The recorder and the
    // observer both see the round as it stands after the move.
    recorder_.noteMove(*round_, move);
    if (moveObserver()) moveObserver()(*round_, move);
    return events;
}

void GameScene::buzz(int milliseconds) {
    if (PlaySettings::vibrates()) PhoneFeatures::get().vibrate(milliseconds);
}

// Back from a trip away, a running clock waits behind the pause window for the player.
void GameScene::gameForeground() {
    // A negative held() means no passenger is in the hand. One that is held goes back before the
    // pause window opens, so it does not hang in the air behind it.
    if (round_->held() >= 0) apply({RoundMove::Kind::PutBack, round_->held()});
    if (clockRuns()) pauseGame();
}

// Not in the countdown, after time-up, paused, or while the layer waits (a script window).
bool GameScene::clockRuns() const {
    return round_->isOpen() && !round_->isTimeUp() && !isPause_ && !isPaused();
}

// ---- Events ----

void GameScene::play(const RoundEvents& events) {
    bool timeUp = false;
    for (const RoundEvent& event : events) {
        playEvent(event);
        timeUp = timeUp || event.kind == Kind::TimeUp;
    }
    // Saving waits until the whole batch has been played. A round that is not cleared, or whose
    // policy records no result, writes nothing.
    if (timeUp && round_->isClear() && round_->setup().policy.recordsResult) updateStageData();
}

void GameScene::playEvent(const RoundEvent& event) {
    BlockObj* block = spriteOf(event.passenger);
    auto* header = getChildByTag<HeaderLayer>(TAG_HEADER);
    switch (event.kind) {
        case Kind::PassengerDrawn: {
            BlockObj* drawn = createPassenger(event.passenger, round_->passenger(event.passenger).kind, *hand_);
            // The list is cut or grown to exactly id + 1 slots, so passengers must be drawn with
            // rising ids: id 4 makes five slots, and a lower id arriving later would drop the ones
            // above it.
            sprites_.resize(static_cast<size_t>(event.passenger) + 1, nullptr);
            sprites_[static_cast<size_t>(event.passenger)] = drawn;
            platform_->showInNextSlot(*drawn);
            addChild(drawn, TAG_BLOCK, TAG_BLOCK);
            break;
        }
        case Kind::PassengerWaiting:
            if (block) platform_->placeInPool(*block);
            break;
        case Kind::Lifted:
            // The value is the points taken back by the lift. With zero there is nothing to show,
            // as for a passenger that earned none.
            if (block && event.value > 0) {
                FloatingText::showPoints(*this, *block, "-" + std::to_string(event.value),
                                         Color4B(255, 0, 0, 255), TAG_FLOATING_SCORE);
            }
            break;
        case Kind::PutBack:
            if (block) putBackInView(*block);
            break;
        case Kind::Mirrored:
            if (block) {
                block->mirror();
                block->moveBeforePoint(false);
            }
            break;
        case Kind::Thrown:
            if (block) showThrown(*block);
            break;
        case Kind::Placed:
            if (block) showPlaced(*block, event);
            grid_->hideGuide();
            break;
        case Kind::ComboFormed:
            showComboFormed(event);
            buzz(COMBO_BUZZ_MS);
            break;
        case Kind::ComboBroken:
            showComboBroken(event);
            break;
        case Kind::ScoreChanged:
            if (header) header->updateScore(event.value);
            break;
        case Kind::StarWon:
            stars_->win(event.value);
            break;
        case Kind::StarLost:
            stars_->lose(event.value);
            rewards_->starLost(stars_->lostTextPosition());
            break;
        case Kind::CarFull:
            // A full car and a car sent early share three steps: button off, doors closed, sign
            // up. The full one adds sound, buzz and banner. CarArrived opens the doors again, and
            // CarReady restores the button and takes down the sign.
            enableNextTrainBtn(false);
            audioManager_->playSe("se/flash2.mp3");
            buzz(FULL_CAR_BUZZ_MS);
            rewards_->fullCar(onCarDoors(FULL_BANNER_DROP, BANNER_ABOVE_FLOOR));
            doors_->closeDoorNextTrain();
            showCarClosed(true);
            break;
        case Kind::CarSent:
            enableNextTrainBtn(false);
            doors_->closeDoorNextTrain();
            showCarClosed(true);
            break;
        case Kind::CarLeft:
            // Reads the newest tally, so the round must have added the leaving car's tally by the
            // time this event is played. A car that was not full gets no bonus text.
            if (Scoring::isFull(round_->tallies().back().rideRate)) {
                rewards_->fullCarBonus(
                    counters_->fullCarsTextPosition(),
                    Scoring::withItem(Scoring::FULL_CAR_BONUS, round_->setup().items.score));
            }
            counters_->setFullCars(event.value);
            slideCarOut();
            break;
        case Kind::PassengerGone:
            if (block) {
                // Passengers are children of the scene and not of the car's container, so each
                // needs its own move. The same distance and time as in slideCarOut keep them
                // riding along with the car.
                block->runAction(Sequence::create(
                    {MoveBy::create(SLIDE_SECONDS, {grid_->getContainer()->getContentSize().width, 0}),
                     RemoveSelf::create()}));
                // Emptied at once although the sprite is still sliding, so later events cannot
                // reach a sprite that is about to remove itself.
                sprites_[static_cast<size_t>(event.passenger)] = nullptr;
            }
            break;
        case Kind::CarComing:
            slideCarIn();
            break;
        case Kind::CarArrived:
            doors_->openDoor();
            break;
        case Kind::CarReady:
            enableNextTrainBtn(true);
            showCarClosed(false);
            break;
        case Kind::SecondPassed:
            if (header) {
                // Two overloads: the float one takes the share of the full time, the whole-number
                // one the seconds. A value of 30 with a full time of 120 gives 0.25 and then 30;
                // the cast keeps the division from being done in whole numbers.
                header->updateTimer(static_cast<float>(event.value) / round_->fullTime());
                header->updateTimer(event.value);
            }
            break;
        case Kind::HurryUp:
            hurryUp();
            break;
        case Kind::TimeUp:
            // Without update the round is no longer advanced, so no further clock events arrive.
            unscheduleUpdate();
            PhoneFeatures::get().keepAwake(false);
            removeChildByTag(TAG_HURRY_UP);
            // Time can run out while a car is changing, when the sign still hangs; CarReady would
            // then not come to remove it.
            showCarClosed(false);
            // A finger still down lets go: the round has already put its passenger back.
            Director::getInstance()->getEventDispatcher()->touchCancelled();
            showRoundEnd();
            break;
        // Nothing to draw for these. They are listed instead of caught by a default, so a compiler
        // that checks switches over enums can point out a kind added later.
        case Kind::BoardOpened:
        case Kind::CellTaken:
        case Kind::CellFreed:
        case Kind::Refused:
            break;
    }
}

void GameScene::showPlaced(BlockObj& block, const RoundEvent& event) {
    // The position is set before the points are shown, because showPoints works out the
    // passenger's centre from it.
    block.setPosition(grid_->cellPosition(event.column, event.row));
    block.setScale(1.0f);
    block.setName("MOVED_BLOCK");
    FloatingText::showPoints(*this, block, "+" + std::to_string(event.value), Color4B(0, 0, 0, 255),
                             TAG_FLOATING_SCORE);
}

Vec2 GameScene::onCarDoors(float belowCells, float aboveFloor) const {
    // The body's box is in its parent's space, so the point is worked out there and converted at
    // the end.
    const Rect body = grid_->getBody()->getBoundingBox();
    // The higher of the two heights wins. With the floor at 0 and the body's lower edge at 300,
    // the banner stands at 230 and the sign at 130; with the edge at 150 they would fall to 80 and
    // -20, so the floor limits lift them to 140 and 50.
    const float y = std::max(body.getMinY() - belowCells, grid_->floorY() + aboveFloor);
    return grid_->getBody()->getParent()->convertToWorldSpace({body.getMidX(), y});
}

// While the car changes a sign on its doors says the board takes nobody.
void GameScene::showCarClosed(bool closed) {
    // Taking the old sign down first means repeated calls cannot stack signs, and closing a car
    // twice is harmless.
    removeChildByName(CAR_CLOSED_SIGN);
    if (!closed) return;
    Label* sign = Label::createWithTTF(PassengerHand::WAIT_FOR_CAR, GAME_FONT, 28);
    sign->setTextColor(Color4B(255, 255, 255, 255));
    sign->enableOutline(Color4B(30, 40, 70, 255), 4);
    sign->setName(CAR_CLOSED_SIGN);
    sign->setPosition(onCarDoors(CLOSED_SIGN_DROP, SIGN_ABOVE_FLOOR));
    addChild(sign, TAG_NEXT_TRAIN_MENU);
}

// Both glow, and the combo's name and bonus rise between them.
void GameScene::showComboFormed(const RoundEvent& event) {
    BlockObj* a = spriteOf(event.passenger);
    BlockObj* b = spriteOf(event.other);
    if (a) a->addLite();
    if (b) b->addLite();
    // Taken from the round instead of counted up here, so it cannot drift. If one batch forms two
    // combos, the first event already shows both.
    counters_->setCombos(static_cast<int>(round_->combos().size()));
    const Combo* combo = ComboTable::shared().formedBy(round_->passenger(event.passenger).kind.number,
                                                       round_->passenger(event.other).kind.number);
    // The glow and the counter are done by now; a missing sprite or an unlisted pair costs just
    // the floating text.
    if (!a || !b || !combo) return;
    const auto centre = [](const BlockObj& block) {
        return block.getPosition() +
               Vec2(block.getContentSize().width / 2, block.getContentSize().height / 2);
    };
    // The midpoint of the two centres: (100, 200) and (170, 200) give (135, 200). The bonus shown
    // includes the score item's effect.
    rewards_->combo((centre(*a) + centre(*b)) / 2, combo->name,
                    Scoring::withItem(event.value, round_->setup().items.score));
}

// A passenger whose last combo went stops glowing.
void GameScene::showComboBroken(const RoundEvent& event) {
    for (int id : {event.passenger, event.other}) {
        // The round has already dropped the broken combo, so this finds what still stands. If A
        // was paired with B and with C and A-B breaks, A keeps its glow through C while B loses
        // its own.
        const bool named = std::any_of(round_->combos().begin(), round_->combos().end(),
                                       [id](const StandingCombo& c) { return c.names(id); });
        BlockObj* block = spriteOf(id);
        if (block && !named) block->removeLite();
    }
    counters_->setCombos(static_cast<int>(round_->combos().size()));
}

// Renamed before the pool refills: while it shrinks, the new one is the only waiting passenger.
void GameScene::showThrown(BlockObj& block) {
    platform_->changeTrashBox("pzl/delete_btn01.png");
    block.setName("ThrownBlock");
    block.throwAway([this] { platform_->changeTrashBox("pzl/delete_btn00.png"); });
    // From here spriteOf no longer finds the passenger, so no later event touches it while it is
    // being thrown.
    sprites_[static_cast<size_t>(block.id())] = nullptr;
}

void GameScene::putBackInView(BlockObj& block) {
    block.settle();
    preview_->hide();
    // Where it returns to depends on whether the round says it was lifted out of the car.
    block.moveBeforePoint(round_->passenger(block.id()).liftedFromCar);
}

// ---- Flow ----

void GameScene::startGame() {
    // The sign has two pictures shown by one sprite: a 0.3 s wait, one second of fading, the swap,
    // and another second of fading before it removes itself.
    Sprite* sign = Sprite::create("pzl/start0.png");
    sign->setPosition(visible_.getMidX(), visible_.getMidY());
    addChild(sign, TAG_START_SIGN, TAG_START_SIGN);
    sign->runAction(Sequence::create({
        CallFunc::create([this] { audioManager_->playSe("se/Countdown01-1.mp3"); }),
        DelayTime::create(0.3f),
        FadeOut::create(1.0f),
        CallFunc::create([sign] {
            sign->setTexture("pzl/start01.png");
            // The first fade leaves the sprite invisible, so the second picture needs full opacity
            // again.
            sign->setOpacity(255);
        }),
        FadeOut::create(1.0f),
        RemoveSelf::create(),
    }));
    // The round starts in the doors' callback, not with the sign. Start is applied before
    // scheduleUpdate, so the clock is not advanced on a round that has not begun.
    doors_->openForStart([this] {
        apply({RoundMove::Kind::Start});
        enableNextTrainBtn(true);
        scheduleUpdate();
        PhoneFeatures::get().keepAwake(true);
        onBoardOpened();
    });
}

void GameScene::update(float dt) { play(round_->advance(dt)); }

void GameScene::hurryUp() {
    // A second hurry-up event while the sign is blinking must not lay another on top; the tag
    // tells whether one is there.
    if (getChildByTag(TAG_HURRY_UP)) return;
    Sprite* sign = Sprite::create("pzl/countdown.png");
    sign->setOpacity(0);
    sign->setPosition(visible_.getMidX(), visible_.getMidY());
    addChild(sign, TAG_HURRY_UP, TAG_HURRY_UP);
    sign->runAction(RepeatForever::create(Sequence::create({FadeIn::create(0.7f), FadeOut::create(0.7f)})));
}

void GameScene::createNextTrainBtn() {
    Node* trash = requireChild(TAG_TRASH);
    MenuItemSprite* item = PressedButton::create("pzl/change_btn.png", [this](Ref*) {
        // The round is asked at the moment of the press, as the enabled state alone does not
        // settle whether a car may leave. A press it does not allow makes no click sound either.
        if (!round_->allowsNextCar()) return;
        audioManager_->clickSe();
        apply({RoundMove::Kind::SendCar});
    });
    item->setName("NextTrainBtn");
    // Sits 5 below the trash box, both taken as anchored at their centres: a trash box at y 400
    // and 80 high with a button 60 high gives 400 - 40 - 30 - 5 = 325. The 15 sideways follows the
    // sign of trashSide().
    item->setPosition(trash->getPositionX() + 15 * platform_->trashSide(), trash->getPositionY() - trash->getContentSize().height / 2 -
                                                      item->getContentSize().height / 2 - 5);
    Menu* menu = Menu::create(item);
    menu->setPosition(0, 0);
    addChild(menu, TAG_NEXT_TRAIN_MENU, TAG_NEXT_TRAIN_MENU);
}

void GameScene::enableNextTrainBtn(bool enable) {
    // Does nothing if the menu or its button is not there.
    Node* menu = getChildByTag(TAG_NEXT_TRAIN_MENU);
    if (auto* item = menu ? menu->getChildByName<MenuItem>("NextTrainBtn") : nullptr)
        item->setEnabled(enable);
}

void GameScene::slideCarOut() {
    // Held in a local because the grid gets a new container from slideCarIn; the leaving one
    // removes itself when its move ends.
    Layer* leaving = grid_->getContainer();
    leaving->runAction(Sequence::create(
        {MoveBy::create(SLIDE_SECONDS, {leaving->getContentSize().width, 0}), RemoveSelf::create()}));
}

void GameScene::slideCarIn() {
    // Built to the left of the screen and moved right by the window's width to reach the platform.
    // From this call on, the grid's container and body are the new car's.
    Layer* container = grid_->build(true);
    container->runAction(MoveBy::create(SLIDE_SECONDS, {Director::getInstance()->getWinSize().width, 0}));
}

void GameScene::closeDoorForResult() {
    // Switched off first, so no car can be sent while the doors close for the result. The window
    // is opened from the doors' callback.
    enableNextTrainBtn(false);
    doors_->closeDoorForResult(grid_->getBody()->getPositionX(), [this] { showResult(); });
}

void GameScene::showPlatHome() {
    Sprite* platform = Sprite::create("pzl/ph_bg.jpg");
    platform->setAnchorPoint({0.5f, 0});
    platform->setPosition(visible_.getMidX(), visible_.getMinY());
    addChild(platform, TAG_PLATFORM, TAG_PLATFORM);
    Sprite* shadow = Sprite::create("pzl/shadow.png");
    // The platform is anchored at its bottom middle, so its position plus its height is its upper
    // edge, where the shadow goes.
    shadow->setPosition(platform->getPositionX(),
                        platform->getPositionY() + platform->getContentSize().height);
    addChild(shadow, TAG_SHADOW, TAG_SHADOW);
}

void GameScene::showDoor() {
    Node* headerBg = requireChild({TAG_HEADER, TAG_HEADER_BG});
    // One header height below the background's position, which places the doors under the header.
    const float y = headerBg->getPositionY() - headerBg->getContentSize().height;
    doors_->showDoor(doorPicture(true), doorPicture(false), {visible_.getMidX(), y});
}

void GameScene::showHeader() {
    HeaderLayer* header = createHeader();
    addChild(header, TAG_HEADER, TAG_HEADER);
    header->showStationName(round_->stage().name, round_->stage().nameEn);
    header->showScore(round_->score());
    // The cast drops the fraction: 59.9 seconds left is shown as 59.
    header->showTimer(static_cast<int>(round_->timeLeft()));
}

void GameScene::keepBestRound() {
    std::string problem;
    // The recorder may decline to give a record and then fills in the reason. That is logged and
    // the previous best round stays; the score and stars are saved regardless.
    if (const std::optional<RoundRecord> record = recorder_.finished(*round_, problem)) {
        BestRound::keep(*record);
    } else {
        log("best round: not kept, %s", problem.c_str());
    }
}

// ---- Windows ----

void GameScene::showPauseBtn() {
    Node* headerBg = requireChild({TAG_HEADER, TAG_HEADER_BG});
    const Vec2 h = headerBg->getPosition();
    const Size hs = headerBg->getContentSize();
    MenuItemSprite* item = PressedButton::create("pzl/pause.png", [this](Ref*) {
        // The button can still be pressed behind the pause window, so a pause that already holds
        // is not opened again.
        if (getIsPause()) return;
        audioManager_->clickSe();
        pauseGame();
    });
    item->setName("PauseBtn");
    item->setAnchorPoint({1, 0.5f});
    // Anchored at its right middle, the button ends 20 inside the header's right edge: a
    // background centred at x 320 and 640 wide puts it at 620. Vertically it hangs 10 below the
    // header.
    item->setPosition(h.x + hs.width / 2 - 20, h.y - hs.height - item->getContentSize().height / 2 - 10);
    Menu* menu = Menu::create(item);
    menu->setPosition(0, 0);
    addChild(menu, TAG_PAUSE_MENU, TAG_PAUSE_MENU);
}

// The screen may dim behind the pause window, and stays lit while the clock runs.
void GameScene::pauseGame() {
    PhoneFeatures::get().keepAwake(false);
    pauseWindow_->open(result());
}

void GameScene::resumeGame() {
    // The flag and the layer's own pause must be lifted before the last line, because clockRuns
    // tests both. Resumed during the countdown, it is still false and the screen is not kept lit.
    setIsPause(false);
    resume();
    for (Node* child : getChildren()) child->resume();
    // Removed after the loop, as taking a child out during it would change the list being walked.
    removeChildByTag(TAG_PAUSE_WINDOW, true);
    PhoneFeatures::get().keepAwake(clockRuns());
}

void GameScene::onBackKey() {
    // Activating the item runs the same callback as a tap. A missing, disabled or hidden button
    // makes the key do nothing.
    const auto press = [](Node* menu, const char* name) {
        auto* button = menu ? menu->getChildByName<MenuItem>(name) : nullptr;
        if (button && button->isEnabled() && button->isVisible()) button->activate();
    };
    const auto buttonsOf = [this](int tag) {
        Node* window = getChildByTag(tag);
        return window ? window->getChildByName("Buttons") : nullptr;
    };
    // The topmost window answers first: the result's OK, then the pause window's resume, and with
    // neither open the key pauses.
    if (getChildByTag(TAG_RESULT_WINDOW)) {
        press(buttonsOf(TAG_RESULT_WINDOW), "OkBtn");
    } else if (getChildByTag(TAG_PAUSE_WINDOW)) {
        press(buttonsOf(TAG_PAUSE_WINDOW), "ResumeBtn");
    } else {
        press(getChildByTag(TAG_PAUSE_MENU), "PauseBtn");
    }
}

void GameScene::showResult() {
    // Kept in a member, so the window object and its callbacks live on after this method returns.
    resultWindow_ = std::make_unique<ResultWindow>(
        *this, result(),
        ResultWindow::Callbacks{[this] { onResultStars(); }, [this] { leaveAfterResult(); }});
    resultWindow_->showResult();
}

// A cleared round writes its outcome: first clears and first stars pay a coin each, and the
// next station opens.
void GameScene::updateStageData() {
    const int area = stageManager_->getArea();
    const int stage = stageManager_->getStage();
    // The old state has to be read before the next line overwrites it. A first clear with two new
    // stars pays 1 + 2 = 3 coins; a later clear that adds the third star pays 1.
    int coins = dataManager_->getClearState(area, stage) != CLEARED ? 1 : 0;
    dataManager_->setClearState(area, stage, CLEARED);
    // Compared before the new score is stored, or the round would be measured against itself. An
    // equal score leaves the kept round as it is.
    if (round_->score() > dataManager_->getBestScore(area, stage)) keepBestRound();
    dataManager_->setBestScore(area, stage, round_->score());
    for (int i = 0; i < 3; ++i) {
        if (!round_->hasStar(i)) continue;
        if (!dataManager_->getAchievement(area, stage, i)) ++coins;
        dataManager_->setAchievement(area, stage, i);
    }
    // One write for all the coins: each save writes the file and its copy.
    if (coins > 0) {
        dataManager_->addCoin(coins);
        dataManager_->save();
    }
    // Stations count from 0, so with a maximum of 10 station 9 is the last and opens nothing. A
    // next station that is already opened or cleared keeps its state and is not announced as new.
    if (stage + 1 < stageManager_->getMaxStage() && dataManager_->getClearState(area, stage + 1) == LOCKED) {
        dataManager_->setClearState(area, stage + 1, OPENED);
        stageManager_->setIsNewStage(true);
    }
    // Comes last, so that the clear state, score, stars and the opened station are all set before
    // the save.
    dataManager_->stageSave();
}
