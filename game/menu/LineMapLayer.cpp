/*
 * Drives the map of one line: the station buttons, the train that hops between them and the
 * windows over them. init copies the table, reads the stations and settles the StageManager's
 * stage before it builds the rest, since the train and the stage window take their station from
 * there. A tap sends the train off, and its arrival opens the stage window. That window's
 * callbacks store the chosen items and their cost in the StageManager, show a replay, or start a
 * round, which is paid for only once its scene change has succeeded.
 */
#include "game/menu/LineMapLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/JumpBy.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/RotateTo.h"
#include "engine/core/actions/RotateYBy.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "engine/media/FileOffer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "game/data/StageDataReader.h"
#include "game/menu/LineMapWindows.h"
#include "game/menu/MenuText.h"
#include "game/platform/NativeLauncher.h"
#include "game/play/ReplayVerdict.h"
#include "game/play/RoundProof.h"
#include "game/progress/AudioManager.h"
#include "game/progress/BestRound.h"
#include "game/progress/DataManager.h"
#include "game/session/SceneRouter.h"
#include "game/session/StageManager.h"
#include "game/ui/GameFont.h"
#include "game/ui/ModalLayer.h"
#include "game/ui/ShrinkToFit.h"

using namespace engine;

namespace {

// The name on the map stops before " 駅"; the stage window shows it whole.
std::string mapName(const std::string& name) {
    // "新宿 駅" becomes "新宿"; a name without the ending is kept whole.
    const size_t cut = name.find(" 駅");
    return cut == std::string::npos ? name : name.substr(0, cut);
}

}  // namespace

LineMapLayer* LineMapLayer::create(const LineMapTable& table) { return createRef<LineMapLayer>(table); }

bool LineMapLayer::init(const LineMapTable& table) {
    if (!Layer::init()) return false;
    table_ = table;
    readData();
    const int reopen = StageManager::getInstance()->takeStageWindowToReopen();
    // A number outside this line, a negative one included, means that no window is to be reopened.
    const bool reopens = reopen >= 0 && reopen < stationCount();
    // The station to reopen goes before the remembered one. It must be stored before showTrain,
    // which stands the train at the StageManager's stage.
    StageManager::getInstance()->setStage(reopens ? reopen : currentStage());
    showBg();
    showStation();
    showTrain();
    showMapGuidance();
    openNextStage();
    // The window opens once the map is on its screen.
    if (reopens) scheduleOnce([this](float) { openStageWindow(true); }, 0, "ReopenStageWindow");
    return true;
}

// The same strict reader as the round's: the launch check has refused a file it cannot read.
void LineMapLayer::readData() {
    std::string error;
    // The tutorial's stations are read without a time limit. The std::string makes this a
    // comparison of the text, not of two pointers.
    const bool timed = std::string(table_.stageFile) != StageDataReader::TUTORIAL_FILE;
    auto line = StageDataReader::readLine(table_.stageFile, timed, error);
    if (!line) log("%s", error.c_str());
    // A failed read leaves an empty list, so stationCount is 0 and the map appears without
    // stations or train.
    stages_ = std::move(line).value_or(std::vector<StageEntry>{});
    // A mismatch is logged but does not stop the map: stationCount takes the smaller number, so 30
    // entries for 28 places give 28 buttons.
    if (stages_.size() != table_.stations.size()) {
        log("%s: %d stations for %d places on the map", table_.stageFile, static_cast<int>(stages_.size()),
            static_cast<int>(table_.stations.size()));
    }
}

void LineMapLayer::showBg() {
    const Rect visible = Director::getInstance()->getVisibleRect();
    Sprite* map = Sprite::create(table_.mapPicture);
    // The view covers the visible area and no more, so it clips nothing a player could see
    // and takes no touch off screen; the map's lower-left corner still meets the layer's.
    Node* content = Layer::create();
    content->setName("MapContent");
    // As wide as the view and as high as the picture, so only the height leaves anything to
    // scroll.
    content->setContentSize({visible.size.width, map->getContentSize().height});
    ScrollView* scroll = ScrollView::create(visible.size, content);
    scroll->setAnchorPoint({0.5f, 0});
    scroll->setPosition(visible.getMidX(), visible.getMinY());
    scroll->scrollToBottom();
    addChild(scroll, TAG_SCROLL, TAG_SCROLL);
    map->setAnchorPoint({0.5f, 0});
    map->setPosition(content->getContentSize().width / 2, 0);
    content->addChild(map, TAG_MAP, TAG_MAP);
}

void LineMapLayer::showStation() {
    const auto* scroll = requireChild<ScrollView>(TAG_SCROLL);
    // The buttons become children of the map picture, so they scroll with it and the table's
    // positions count from its corner.
    Node* map = scroll ? scroll->getContainer()->requireChild(TAG_MAP) : nullptr;
    if (!map) return;
    for (int stage = 0; stage < stationCount(); ++stage) addStationButton(*map, stage);
}

void LineMapLayer::addStationButton(Node& map, int stage) {
    const int state = stationState(stage);
    const char* picture = state == LOCKED ? "stage_select/st_g_bg.png" : table_.stationPicture;
    auto* button = MenuItemSprite::create(Sprite::create(picture), Sprite::create(picture),
                                          [this, stage](Ref*) { onStationTap(stage); });
    button->setName("StationBtn");
    // A locked station's item is disabled, which keeps its taps from onStationTap.
    button->setEnabled(state != LOCKED);
    button->setPosition(table_.stations[stage]);
    Menu* menu = Menu::create(button);
    menu->setPosition(0, 0);
    // Each station has a menu of its own whose tag gives its number: station 3 is found at
    // TAG_STATION_MENU + 3.
    map.addChild(menu, 0, TAG_STATION_MENU + stage);

    const Size size = button->getContentSize();
    Label* name = Label::createWithTTF(mapName(stages_[stage].name), GAME_FONT, NAME_SIZE);
    name->setName("StationName");
    name->setTextColor(Color4B(255, 255, 255, 255));
    name->enableOutline(Color4B(38, 38, 38, 255), 2);
    name->setPosition(size.width / 2, size.height / 2 + 7);
    ShrinkToFit::width(*name, nameRoom(stage));
    button->addChild(name);
    if (keepsStars()) addStars(*button, stage);
    if (state == OPENED) addBadge(*button);
}

void LineMapLayer::addStars(Node& button, int stage) {
    const Size size = button.getContentSize();
    for (int star = 0; star < 3; ++star) {
        Sprite* empty = Sprite::create("stage_select/st_star00.png");
        const float w = empty->getContentSize().width;
        // Centres the row of three on the button: stars 20 wide stand at -20, 0 and +20 from its
        // middle.
        empty->setPosition(size.width / 2 - w + star * w, size.height / 2 - 17);
        button.addChild(empty);
        if (!hasStar(stage, star)) continue;
        Sprite* won = Sprite::create("stage_select/st_star01.png");
        // The won star is a child of the empty one and covers it, so it needs only the middle of
        // its parent.
        won->setPosition(empty->getContentSize().width / 2, empty->getContentSize().height / 2);
        empty->addChild(won);
    }
}

// Hops twice, then flips over once, for ever.
void LineMapLayer::addBadge(Node& button) {
    Sprite* badge = Sprite::create("stage_select/st_new.png");
    badge->setName("NewStation");
    badge->setPosition(button.getContentSize().width / 2, 12);
    button.addChild(badge);
    // The flip is made of two quarter turns. At 90 degrees the badge stands edge-on, so the jump
    // to -90 does not show, and the second turn ends at 0, where the next repeat begins.
    badge->runAction(RepeatForever::create(Sequence::create({
        DelayTime::create(0.5f),
        JumpBy::create(1, {0, 0}, 10, 2),
        DelayTime::create(0.5f),
        RotateYBy::create(0.5f, 90),
        CallFunc::create([badge] { badge->setRotationY(-90); }),
        RotateYBy::create(0.5f, 90),
    })));
}

void LineMapLayer::showTrain() {
    // trainSpot does not check its index, so a map without stations gets no train.
    if (stationCount() == 0) return;
    Sprite* train = Sprite::create(table_.trainIcon);
    train->setAnchorPoint({0.5f, 0});
    // Remembered apart from the sprite's position, which the idle hops keep changing; moveTrain
    // puts the train back here before a trip.
    trainRestPosition_ = trainSpot(StageManager::getInstance()->getStage());
    train->setPosition(trainRestPosition_);
    addChild(train, TAG_TRAIN, TAG_TRAIN);
    trainRepeatAction();
}

void LineMapLayer::trainRepeatAction() {
    Node* train = getChildByTag(TAG_TRAIN);
    if (!train) return;
    auto swing = [](float degrees) {
        return Spawn::create({RotateTo::create(0.5f, degrees), JumpBy::create(0.5f, {0, 0}, 10, 1)});
    };
    // One cycle takes 2.2 s: a rest of 0.7 s, then half a second each for the swing to 20 degrees,
    // to -20 and back upright.
    Action* idle =
        RepeatForever::create(Sequence::create({DelayTime::create(0.7f), swing(20), swing(-20), swing(0)}));
    // The tag lets moveTrain find this endless action and stop it.
    idle->setTag(ACTION_IDLE);
    train->runAction(idle);
}

void LineMapLayer::openNextStage() {
    StageManager* stages = StageManager::getInstance();
    // The trip to the next station is made only while the StageManager's new-stage flag is set.
    if (!stages->getIsNewStage()) return;
    ModalLayer* blocker = ModalLayer::create();
    blocker->setOpacity(0);
    // The blocker shares its tag with the small windows; closeTopWindow tells it from them by this
    // name and leaves it standing.
    blocker->setName(BLOCKER_NAME);
    addChild(blocker, TAG_SMALL_WINDOW, TAG_SMALL_WINDOW);
    // The sequence runs on the blocker itself, so the blocker stands for the whole show: 0.2 s of
    // waiting, the start of the trip, 2 s in which the train arrives, the review step, and then
    // its own removal.
    blocker->runAction(Sequence::create({
        DelayTime::create(0.2f),
        CallFunc::create([this, stages] {
            // Cleared before the check for the last station, so the flag does not stay set there
            // and start the show again on the next map.
            stages->setIsNewStage(false);
            const int from = stages->getStage();
            // The last station of a line opens nothing beyond it.
            if (from + 1 >= stationCount()) return;
            // `from` was read before the stage changes. The new stage is stored right after the
            // start, well before the train arrives and showStageWindow asks for it.
            moveTrain(from, from + 1);
            stages->setStage(from + 1);
        }),
        DelayTime::create(2),
        CallFunc::create([this] { showReviewWindow(); }),
        RemoveSelf::create(),
    }));
}

// Starts a trip from a train at rest and shares the time out among the hops: from 5 to 9 makes
// four hops of 0.5 s. A trip to the same station gets 0 s, which also avoids a division by zero.
void LineMapLayer::moveTrain(int from, int to) {
    Node* train = getChildByTag(TAG_TRAIN);
    if (!train) return;
    // The idle action may be stopped in the middle of a hop or a swing, so the train is set
    // upright and back on its spot before it leaves.
    if (train->getActionByTag(ACTION_IDLE)) {
        train->stopActionByTag(ACTION_IDLE);
        train->setRotation(0);
        train->setPosition(trainRestPosition_);
    }
    // The whole trip takes 2 s, however far.
    moveTrain(from, to, from == to ? 0 : 2.0f / static_cast<float>(std::abs(to - from)));
}

// Makes one hop and calls itself from the end of that hop until `from` has reached `to`: 3 to 1
// goes by way of 2. Only the last call, with both equal, starts the idle swing again and opens the
// stage window.
void LineMapLayer::moveTrain(int from, int to, float secondsPerHop) {
    if (from == to) {
        trainRepeatAction();
        showStageWindow();
        return;
    }
    Node* train = getChildByTag(TAG_TRAIN);
    if (!train) return;
    const int step = from < to ? 1 : -1;
    const Vec2 target = trainSpot(from + step);
    // The move carries the train along while the jump, which covers no distance itself, adds three
    // hops 10 high.
    Action* hop = Sequence::create({
        Spawn::create({MoveTo::create(secondsPerHop, target), JumpBy::create(secondsPerHop, {0, 0}, 10, 3)}),
        CallFunc::create([this, from, to, step, target, secondsPerHop] {
            // The rest position follows at every stop, so the next trip starts from the station
            // the train has really reached.
            trainRestPosition_ = target;
            moveTrain(from + step, to, secondsPerHop);
        }),
    });
    // isTrainMoving looks for this tag.
    hop->setTag(ACTION_MOVE);
    train->runAction(hop);
}

bool LineMapLayer::isTrainMoving() const {
    const Node* train = getChildByTag(TAG_TRAIN);
    const Action* move = train ? train->getActionByTag(ACTION_MOVE) : nullptr;
    // A hop that has ended but is still attached to the train does not count as moving.
    return move && !move->isDone();
}

void LineMapLayer::onStationTap(int stage) {
    AudioManager::getInstance()->clickSe();
    // During a trip the StageManager already names the destination, so a second trip begun now
    // would start from a station the train has not reached.
    if (isTrainMoving()) return;
    StageManager* stages = StageManager::getInstance();
    // The old stage is the starting point, so it is read before the new one is stored. A tap on
    // the train's own station opens the window at once, which is right because the stage does not
    // change then.
    moveTrain(stages->getStage(), stage);
    stages->setStage(stage);
}

void LineMapLayer::showStageWindow() { openStageWindow(); }

bool LineMapLayer::openStageWindow(bool keepsChoice) {
    const StageManager* stages = StageManager::getInstance();
    const int stage = stages->getStage();
    // The stage is checked here because stageWindowContent uses it as an index without asking
    // again. A map that is not attached to a parent opens no window.
    if (!getParent() || stage < 0 || stage >= stationCount()) return false;
    StageWindow::Content content = stageWindowContent();
    // The order is added time, raised score, rare block; chooseItems reads the ticks in the same
    // order.
    if (keepsChoice) content.ticked = {stages->getIsAddTime(), stages->getIsScoreUp(), stages->getIsRareBlock()};
    StageWindow* window = StageWindow::create(std::move(content), stageWindowCallbacks());
    if (!window) return false;
    addChild(window, TAG_STAGE_WINDOW, TAG_STAGE_WINDOW);
    return true;
}

StageWindow::Content LineMapLayer::stageWindowContent() const {
    const StageManager* stages = StageManager::getInstance();
    const DataManager* data = DataManager::getInstance();
    const int stage = stages->getStage();
    StageWindow::Content content;
    content.lineName = stages->getAreaName();
    content.station = stages_[stage];
    for (int star = 0; star < 3; ++star) content.stars[star] = hasStar(stage, star);
    content.bestScore = data->getBestScore(stages->getArea(), stage);
    content.coins = data->getCoin();
    content.barHeight = surroundings_.barHeight;
    content.showsReplays = true;
    content.proven = FileUtils::getInstance()->isFileExist(RoundProof::fileOf(stages->getArea(), stage));
    content.hasBest = BestRound::exists(stages->getArea(), stage);
    return content;
}

StageWindow::Callbacks LineMapLayer::stageWindowCallbacks() {
    StageWindow::Callbacks callbacks;
    callbacks.choiceChanged = [this](const StageWindow::Choice& choice) { chooseItems(choice); };
    // Asked anew each time the coins fall short, since a movie can become ready or run out while
    // the window is open.
    callbacks.coinsShort = [this] {
        if (NativeLauncher::isReadyMovieAd()) {
            showCoinShortWithMovieRewardWindow();
        } else {
            showCoinShortWindow();
        }
    };
    callbacks.play = [this] { playRound(Destination::ROUND); };
    callbacks.cancelled = [this] { dropItems(); };
    callbacks.playProof = [this] { playReplay(Destination::PROOF_REPLAY); };
    callbacks.playBest = [this] { playReplay(Destination::BEST_REPLAY); };
    callbacks.exportBest = [this] { exportBest(); };
    return callbacks;
}

// The window stays beneath: a closed replay brings the map back with it open again.
void LineMapLayer::playReplay(Destination replay) {
    if (!SceneRouter::go(replay)) LineMapWindows::showMessage(*this, ReplayVerdict::REFUSED_TEXT);
}

// The copy's path in one line; on a page, whose folder the player cannot open, a download.
void LineMapLayer::exportBest() {
    const StageManager* stages = StageManager::getInstance();
    std::string problem;
    // On failure `problem` receives the reason, which goes to the log; the player gets a general
    // message.
    const std::optional<std::string> path = BestRound::exportCopy(stages->getArea(), stages->getStage(), problem);
    if (!path) {
        log("export: %s", problem.c_str());
        LineMapWindows::showMessage(*this, "書き出せませんでした");
        return;
    }
    // Without a slash rfind gives npos, and adding 1 wraps it round to 0, which keeps the whole
    // path as the name.
    const std::string name = path->substr(path->rfind('/') + 1);
    // When the file was offered as a download its name is enough; otherwise the player needs the
    // full path to find the copy.
    LineMapWindows::showMessage(*this, offerFile(*path, name) ? name : *path);
}

void LineMapLayer::chooseItems(const StageWindow::Choice& choice) {
    StageManager* stages = StageManager::getInstance();
    stages->setIsAddTime(choice.ticked[0]);
    stages->setIsScoreUp(choice.ticked[1]);
    stages->setIsRareBlock(choice.ticked[2]);
    // The cost is only reserved here; the coins stay in the purse until playRound takes them.
    stages->setItemCost(choice.cost);
    // Comes last, because a purse display such as HeaderStatusLayer::showPurse works from the cost
    // just stored.
    showCoinsChanged();
}

void LineMapLayer::dropItems() {
    // Gives up the choice together with its reserved cost, so the full purse can be shown again.
    StageManager::getInstance()->resetData();
    showCoinsChanged();
}

int LineMapLayer::getCost() const { return StageManager::getInstance()->getItemCost(); }

void LineMapLayer::showCoinsChanged() const {
    // The callback is optional: a map with nobody to tell leaves it empty.
    if (surroundings_.coinsChanged) surroundings_.coinsChanged();
}

// Nothing is paid for a round that could not be built, and the player stays on the map.
void LineMapLayer::playRound(Destination round) {
    StageManager* stages = StageManager::getInstance();
    // Read before the scene change and charged only after it has succeeded.
    const int cost = stages->getItemCost();
    if (!SceneRouter::go(round)) {
        cancelStageWindow();
        LineMapWindows::showMessage(*this, "駅のデータが読めません");
        return;
    }
    DataManager* data = DataManager::getInstance();
    data->decCoin(cost);
    // The reserve ends with the payment. If 30 stayed reserved after 30 of 100 coins were paid,
    // the purse would show 40 instead of 70.
    stages->setItemCost(0);
    // Saved last, so that what is written is the purse after payment.
    data->save();
}

void LineMapLayer::showCoinShortWindow() { LineMapWindows::showCoinShort(*this); }

void LineMapLayer::showCoinShortWithMovieRewardWindow() { LineMapWindows::showMovieOffer(*this); }

void LineMapLayer::showReviewWindow() { LineMapWindows::showReview(*this); }

void LineMapLayer::cancelStageWindow() {
    if (auto* window = getChildByTag<StageWindow>(TAG_STAGE_WINDOW)) window->cancel();
}

// Closes one window per call, front to back: the review, then a small window, then the stage
// window. True means the call was used up, so the caller should do nothing more.
bool LineMapLayer::closeTopWindow() {
    if (getChildByTag(TAG_REVIEW_WINDOW)) {
        LineMapWindows::closeReview(*this);
        return true;
    }
    if (const Node* small = getChildByTag(TAG_SMALL_WINDOW)) {
        // While the blocker stands nothing is closed and no click sounds, but the call still
        // counts as used.
        if (small->getName() != BLOCKER_NAME) {
            AudioManager::getInstance()->clickSe();
            LineMapWindows::closeSmallWindow(*this);
        }
        return true;
    }
    if (isStageWindowOpen()) {
        AudioManager::getInstance()->clickSe();
        cancelStageWindow();
        return true;
    }
    return false;
}

// A name may run past its button's sides, outlined over the map, but only half way to a
// station beside it on the same row, so neighbours' names never meet.
float LineMapLayer::nameRoom(int stage) const {
    const Vec2 at = table_.stations[stage];
    float room = NAME_ROOM;
    for (int other = 0; other < stationCount(); ++other) {
        const Vec2 there = table_.stations[other];
        // Only stations less than NAME_ROW apart in height count as one row; names on other rows
        // do not limit the width.
        if (other == stage || std::abs(there.y - at.y) >= NAME_ROW) continue;
        // A name is centred on its button, so a width equal to the distance would reach exactly
        // half way on each side. Neighbours 120 apart therefore leave 120 less NAME_GAP for each
        // name.
        room = std::min(room, std::abs(there.x - at.x) - NAME_GAP);
    }
    return room;
}

int LineMapLayer::stationCount() const {
    // The number of stations that have both an entry and a place on the map; any stage below it is
    // a valid index into both lists.
    return static_cast<int>(std::min(stages_.size(), table_.stations.size()));
}

int LineMapLayer::stationState(int stage) const {
    if (table_.area != LineMapTable::TRAINING_AREA)
        return DataManager::getInstance()->getClearState(table_.area, stage);
    // The training line opens its stations one by one as the tutorial goes on.
    const int progress = DataManager::getInstance()->getTutorial();
    // With a progress of 2, stations 0 and 1 are cleared, 2 is open and the later ones are locked.
    return stage < progress ? CLEARED : stage == progress ? OPENED : LOCKED;
}

bool LineMapLayer::hasStar(int stage, int star) const {
    // The saved achievements are asked for only on a line that keeps stars.
    return keepsStars() && DataManager::getInstance()->getAchievement(table_.area, stage, star);
}

Vec2 LineMapLayer::trainSpot(int stage) const {
    const Vec2 station = table_.stations[stage];
    // The train's anchor is at its lower edge, so TRAIN_LIFT is the height of that edge above the
    // station's position.
    return {station.x, station.y + TRAIN_LIFT};
}

int LineMapLayer::currentStage() const {
    const int stage = StageManager::getInstance()->getStage();
    // A remembered stage is kept only if this line has it, as it may come from a longer line.
    if (stage >= 0 && stage < stationCount()) return stage;
    int lastOpen = 0;
    for (int i = 0; i < stationCount(); ++i) {
        // No early end at a locked station, so the last open one wins: cleared, cleared, opened,
        // locked gives 2. If none is open the result is 0.
        if (stationState(i) != LOCKED) lastOpen = i;
    }
    return lastOpen;
}
