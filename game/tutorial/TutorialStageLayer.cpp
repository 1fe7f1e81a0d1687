/*
 * Leads the player over the training map into the training rounds. The saved progress picks the
 * lesson: at 0 a welcome and an arrow lead to the first station, at 1 openNextStage rides to the
 * second, where the station window teaches the score item. That second lesson is counted by
 * showTutoWindowNum_, which showWindow reads and the OK of each guidance window moves on. The
 * overridden station and window hooks narrow the normal map to the choices being taught.
 */
#include "game/tutorial/TutorialStageLayer.h"

#include <algorithm>

#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/Sequence.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/ScrollView.h"
#include "game/progress/DataManager.h"
#include "game/session/SceneRouter.h"
#include "game/session/StageManager.h"
#include "game/tutorial/BouncingArrow.h"
#include "game/tutorial/ScriptWindow.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/ui/ModalLayer.h"

using namespace engine;

namespace {

const char* const WELCOME =
    "ツメコミへようこそ！\nそれじゃあさっそく遊び方を説明するよ！\n\nまずは「研修1」を選んでね！";
const char* const USE_COINS = "研修ではスコアのアイテムが無料！さっそく使ってみよう！";
const char* const ABOUT_SCORE_ITEM =
    "このアイテムはスコアが1."
    "5倍になるよ！\n他に時間を延長するアイテムとかあるから、難しかったらガンガン使おう！\n"
    "コインは短い動画を見ると貰えるからたくさん入手してね！";

constexpr int SCORE_ITEM = 1;
constexpr int SHOPPING_STAGE = 1;  // the score item is taught at training station 2
constexpr int PLAY_UNLOCKED_STEP = 3;

int progress() { return DataManager::getInstance()->getTutorial(); }
bool atShoppingStage() { return StageManager::getInstance()->getStage() == SHOPPING_STAGE; }

}  // namespace

TutorialStageLayer* TutorialStageLayer::create() { return createRef<TutorialStageLayer>(); }

bool TutorialStageLayer::init() {
    // With the tutorial over, only the plain layer is set up and the line map is not built, since
    // the scene is being left. It still returns true, because the layer itself was made.
    if (DataManager::getInstance()->isTutorialEnd()) {
        if (!Layer::init()) return false;
        SceneRouter::go(Destination::AREA_SELECT);
        return true;
    }
    return LineMapLayer::init(LineMapTable::TRAINING);
}

void TutorialStageLayer::onStationTap(int stage) {
    // Progress doubles as the index of the one station that answers: at 1, only training station 2
    // opens.
    if (stage != progress()) return;
    LineMapLayer::onStationTap(stage);
}

// The second visit rides on to the station the first round opened, at once.
void TutorialStageLayer::openNextStage() {
    const int p = progress();
    if (p == 0 || DataManager::getInstance()->isTutorialEnd()) return;
    ModalLayer* blocker = ModalLayer::create();
    blocker->setOpacity(0);
    addChild(blocker, TAG_GUIDANCE, TAG_GUIDANCE);
    // The transparent blocker lies over the map during the short wait and then removes itself. It
    // also carries the action, so the ride is dropped if the blocker goes first.
    blocker->runAction(Sequence::create({
        DelayTime::create(0.2f),
        CallFunc::create([this, p] {
            StageManager* stages = StageManager::getInstance();
            stages->setIsNewStage(false);
            // Station p is the one to play, wherever the train was left standing.
            moveTrain(stages->getStage(), p);
            // Stored after moveTrain, which takes the old station as its starting point.
            stages->setStage(p);
        }),
        RemoveSelf::create(),
    }));
}

void TutorialStageLayer::showStageWindow() {
    // If no window opened, there is nothing to point at and the script stays where it is.
    if (!openStageWindow()) return;
    if (progress() == 0) showPlayBtnArrow();
    runAction(Sequence::create({
        DelayTime::create(0.2f),
        CallFunc::create([this] {
            if (progress() == 1) showWindow();
        }),
    }));
}

StageWindow::Content TutorialStageLayer::stageWindowContent() const {
    StageWindow::Content content = LineMapLayer::stageWindowContent();
    content.lineName = LINE_NAME;
    content.station.timeLimit = TutorialSteps::TIME_LIMIT;
    // The gift coins stay for the first real station.
    content.prices[SCORE_ITEM] = 0;
    // Only the middle item, SCORE_ITEM, can be touched, and only at the shopping station.
    content.itemTakesTouch = {false, atShoppingStage(), false};
    content.ticksStay = true;
    content.canCancel = false;
    content.showsReplays = false;
    return content;
}

StageWindow::Callbacks TutorialStageLayer::stageWindowCallbacks() {
    StageWindow::Callbacks callbacks = LineMapLayer::stageWindowCallbacks();
    // The map's own handler is kept and runs first, so the choice is already taken in when the
    // script reacts. Ticking the item is what brings showWindow from step 2 to the text about it.
    callbacks.choiceChanged = [this, chosen = std::move(callbacks.choiceChanged)](const StageWindow::Choice& choice) {
        chosen(choice);
        showWindow();
    };
    callbacks.coinsShort = nullptr;
    callbacks.play = [this] {
        // At the shopping station the play button stays dead until the item's text has been
        // closed; the first station has no such lesson and starts at once.
        if (atShoppingStage() && showTutoWindowNum_ < PLAY_UNLOCKED_STEP) return;
        playRound(Destination::TRAINING_ROUND);
    };
    return callbacks;
}

void TutorialStageLayer::showWindow() {
    const int p = progress();
    if (p == 0) {
        openGuidance(WELCOME, 300, [this] { showNewStageArrow(); });
        return;
    }
    if (p >= 2) return;
    // The counter goes 0 while the map is built, 1 as the station window opens, 2 once the free
    // item has been announced and 3 when its effect has been explained. A call at 3 falls to the
    // default, so further changes of the choice open nothing.
    switch (showTutoWindowNum_) {
        case 0:
            // The call made while the map is built: the script starts when the window opens.
            showTutoWindowNum_ = 1;
            break;
        case 1:
            openGuidance(USE_COINS, 200, [this] {
                showTutoWindowNum_ = 2;
                showItemArrow();
            });
            break;
        case 2:
            if (Node* window = getChildByTag(TAG_STAGE_WINDOW)) {
                // The item's arrow was added to the background without a tag of its own, so it is
                // found by name.
                if (Node* background = window->getChildByName(StageWindow::BACKGROUND_NAME))
                    background->removeChildByName(BouncingArrow::NAME);
            }
            openGuidance(
                ABOUT_SCORE_ITEM, 380,
                [this] {
                    showTutoWindowNum_ = 3;
                    showPlayBtnArrow();
                },
                scoreItemBox());
            break;
        default:
            break;
    }
}

void TutorialStageLayer::openGuidance(const char* text, float height, std::function<void()> afterOk,
                                      const Rect& keepClear) {
    ModalLayer* blocker = ModalLayer::create();
    blocker->setOpacity(0);
    addChild(blocker, TAG_GUIDANCE, TAG_GUIDANCE);
    ScriptWindow::open(
        *blocker, text, height,
        [this, afterOk = std::move(afterOk)] {
            // The blocker holds the button that owns this callback, so it is removed last, after
            // afterOk has run. afterOk should therefore not open guidance itself: two blockers
            // would share one tag.
            afterOk();
            removeChildByTag(TAG_GUIDANCE);
        },
        keepClear);
}

void TutorialStageLayer::showNewStageArrow() {
    const auto* scroll = requireChild<ScrollView>(TAG_SCROLL);
    Node* map = scroll ? scroll->getContainer()->requireChild(TAG_MAP) : nullptr;
    Node* menu = map ? map->getChildByTag(TAG_STATION_MENU + progress()) : nullptr;
    Node* button = menu ? menu->getChildByName("StationBtn") : nullptr;
    const Node* badge = button ? button->getChildByName("NewStation") : nullptr;
    // The badge is reached step by step from the scroll view; if a link is absent, no arrow is
    // shown.
    if (!badge) return;
    // Over the badge, and over the station's name on the button too.
    const Rect badgeBox = BouncingArrow::boxIn(*this, *badge);
    const float top = std::max(badgeBox.getMaxY(), BouncingArrow::boxIn(*this, *button).getMaxY());
    // The box keeps the badge's width but reaches up to the higher of the two tops. With the badge
    // from 100 to 130 and the button's top at 150 it spans 100 to 150, so the arrow's tip rests at
    // 156.
    const Rect box(badgeBox.getMinX(), badgeBox.getMinY(), badgeBox.size.width, top - badgeBox.getMinY());
    BouncingArrow::beside(*this, box, BouncingArrow::Side::ABOVE, BouncingArrow::Way::DOWN, 1, TAG_ARROW,
                          TAG_ARROW);
}

void TutorialStageLayer::showPlayBtnArrow() {
    Node* window = getChildByTag(TAG_STAGE_WINDOW);
    Node* menu = window ? window->getChildByName("PlayBtnMenu") : nullptr;
    const Node* play = menu ? menu->getChildByName("PlayBtn") : nullptr;
    if (!play) return;
    // Under the button's far end, pointing up: the items' captions are over it, the line's
    // plate under its near end.
    const Rect box = BouncingArrow::boxIn(*window, *play);
    // The last third of the button: for one from 100 to 400 the box runs from 300 to 400, which
    // centres the arrow at 350.
    const Rect farEnd(box.getMaxX() - box.size.width / 3, box.getMinY(), box.size.width / 3, box.size.height);
    BouncingArrow::beside(*window, farEnd, BouncingArrow::Side::BELOW, BouncingArrow::Way::UP, 1);
}

Node* TutorialStageLayer::scoreItem() const {
    Node* window = getChildByTag(TAG_STAGE_WINDOW);
    Node* background = window ? window->getChildByName(StageWindow::BACKGROUND_NAME) : nullptr;
    return background ? background->getChildByName("ScoreUpItem") : nullptr;
}

// The item with its tick, which stands out over its corner.
Rect TutorialStageLayer::scoreItemBox() const {
    const Node* item = scoreItem();
    // An empty box tells ScriptWindow that there is nothing to keep clear, so its window stays
    // centred.
    if (!item) return {};
    Rect box = BouncingArrow::boxIn(*this, *item);
    // The box grows to take in each child, so a tick that reaches past the item's edge is kept in
    // sight too.
    for (const Node* tick : item->getChildren()) {
        const Rect more = BouncingArrow::boxIn(*this, *tick);
        const float minX = std::min(box.getMinX(), more.getMinX()), minY = std::min(box.getMinY(), more.getMinY());
        box = Rect(minX, minY, std::max(box.getMaxX(), more.getMaxX()) - minX,
                   std::max(box.getMaxY(), more.getMaxY()) - minY);
    }
    return box;
}

void TutorialStageLayer::showItemArrow() {
    Node* item = scoreItem();
    if (!item) return;
    // The arrow goes on the item's parent, where showWindow looks for it when the item is chosen.
    Node* background = item->getParent();
    // From its left, small enough for the room between two items: the shop's own texts stand
    // over the items, the buttons under their captions.
    BouncingArrow::beside(*background, BouncingArrow::boxIn(*background, *item), BouncingArrow::Side::LEFT,
                          BouncingArrow::Way::RIGHT, 0.5f);
}
