/*
 * Works through the menus from a per-frame tick. The tick first lets queued touches out and
 * decides nothing until they are gone; then it finds the layer on screen, notes a change of its
 * name and calls the handler for that name. A menu handler makes at most one gesture or back
 * press, which restarts sinceTap_, and a later tick looks at the screen afresh. Rounds are left to
 * an AutoPlayer, whose callback counts the failures that onStageWindow later uses to choose items.
 */
#include "game/autoplay/TourPlayer.h"

#include <cstdio>
#include <functional>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/menu/LineMapLayer.h"
#include "game/menu/StageSelectScene.h"
#include "game/menu/StageWindow.h"
#include "game/progress/DataManager.h"
#include "game/session/StageManager.h"
#include "game/tutorial/BouncingArrow.h"
#include "game/tutorial/ScriptWindow.h"

using namespace engine;

namespace {

constexpr int LINES = 4;

// The layer on screen, also while a fade brings it in.
Node* screenLayer() {
    Scene* scene = Director::getInstance()->getRunningScene();
    // During a fade the running scene is the transition itself, so the layer is taken from the
    // scene coming in.
    if (auto* fade = dynamic_cast<TransitionFade*>(scene)) scene = fade->getInScene();
    return scene ? scene->getTopLayer() : nullptr;
}

// Depth first, the first match wins. A hidden child is skipped with its whole subtree, so a button
// inside a closed window is not found.
Node* findNamed(Node& root, const std::string& name) {
    if (root.getName() == name && root.isVisible()) return &root;
    for (Node* child : root.getChildren()) {
        if (!child->isVisible()) continue;
        if (Node* found = findNamed(*child, name)) return found;
    }
    return nullptr;
}

bool isOnScreen(Vec2 point) { return Director::getInstance()->getVisibleRect().containsPoint(point); }

int stars(const DataManager& data) {
    int count = 0;
    for (int line = 0; line < LINES; ++line) count += data.getAchievementNum(line);
    return count;
}

}  // namespace

TourPlayer::TourPlayer(Print print, NewScreen onNewScreen, PlayerKind player)
    : print_(std::move(print)), onNewScreen_(std::move(onNewScreen)), player_(player) {}

// Defined here because the header only forward-declares AutoPlayer, and unique_ptr needs the
// complete type to delete it.
TourPlayer::~TourPlayer() = default;

std::string TourPlayer::summary() const {
    const DataManager saved = DataManager::readBack();
    char line[160];
    std::snprintf(line, sizeof line, "tour rounds=%d cleared=%d stars=%d coins=%d tutorial=%d", rounds_,
                  cleared_, stars(saved), saved.getCoin(), saved.getTutorial());
    return line;
}

void TourPlayer::tick(float dt) {
    sinceTap_ += dt;
    // One event goes out per tick, so a tap takes two ticks. Deciding earlier would queue a second
    // gesture on a screen that has not yet had the first.
    if (hand_.step()) return;
    Node* screen = screenLayer();
    if (!screen) return;
    noticeScreen(*screen);
    act(*screen);
}

void TourPlayer::noticeScreen(Node& screen) {
    if (screen.getName() == lastScreen_) return;
    lastScreen_ = screen.getName();
    // Leaving the round drops its AutoPlayer; without this onRound would find the old one and
    // start none for the next round.
    if (lastScreen_ != "GameScene") round_.reset();
    if (onNewScreen_) onNewScreen_(lastScreen_);
}

void TourPlayer::act(Node& screen) {
    const std::string& name = screen.getName();
    // Rounds come before the pause check so that the AutoPlayer starts at once; onRound applies
    // the pause itself before it taps OK.
    if (name == "GameScene") return onRound(screen);
    if (sinceTap_ < TAP_PAUSE) return;
    if (name == "TitleScene") return onTitle(screen);
    if (name == "AreaSelectScene") return onAreaSelect(screen);
    if (name == StageSelectScene::NAME) {
        // The name is all that vouches for this cast, so no other kind of layer may carry it.
        if (LineMapLayer* map = static_cast<StageSelectScene&>(screen).getLineMap()) onLineMap(*map);
    }
}

void TourPlayer::onTitle(Node& title) {
    // The pop-up goes first; the start button is tapped on a later tick, once the pop-up is no
    // longer found.
    if (Node* popUp = findNamed(title, "HouseAdPopUp")) {
        tapNamed(*popUp, "CloseBtn");
        return;
    }
    tapNamed(title, "StartBtn");
}

void TourPlayer::onAreaSelect(Node& area) {
    Node* panel = findNamed(area, StageManager::getAreaName(nextLine()));
    if (panel) tapNamed(*panel, "PanelBtn");
}

void TourPlayer::onLineMap(LineMapLayer& map) {
    // The opening of a new station plays by itself; small windows, over everything else,
    // are closed as a person closes them, with the back key.
    if (map.getChildByName(LineMapLayer::BLOCKER_NAME) || map.isTrainMoving()) return;
    if (Node* small = map.getChildByTag(LineMapLayer::TAG_SMALL_WINDOW)) {
        // The training line's guidance is read and closed with its OK.
        if (tapNamed(*small, ScriptWindow::OK_NAME)) return;
        return pressBack();
    }
    if (map.getChildByTag(LineMapLayer::TAG_REVIEW_WINDOW)) return pressBack();
    if (Node* window = map.getChildByTag(LineMapLayer::TAG_STAGE_WINDOW)) return onStageWindow(*window);
    const int line = StageManager::getInstance()->getArea();
    const int station = nextStation(line, map.stationCount());
    if (station < 0 || line != nextLine()) return pressBack();  // to the area select
    Node* button = map.getChildByTag(LineMapLayer::TAG_SCROLL);
    Node* stationMenu = nullptr;
    // Station 3 is looked for under the tag TAG_STATION_MENU + 3, at any depth below the scroll
    // node. It is a std::function so that the lambda can call itself.
    std::function<void(Node&)> search = [&](Node& node) {
        for (Node* child : node.getChildren()) {
            if (child->getTag() == LineMapLayer::TAG_STATION_MENU + station) stationMenu = child;
            if (!stationMenu) search(*child);
        }
    };
    if (button) search(*button);
    Node* stationButton = stationMenu ? findNamed(*stationMenu, "StationBtn") : nullptr;
    if (!stationButton) return;
    const Vec2 at = TouchHand::centreOf(*stationButton);
    if (isOnScreen(at)) {
        hand_.tap(at);
        sinceTap_ = 0;
        return;
    }
    // Scroll the map towards the station, as a finger would.
    const Rect visible = Director::getInstance()->getVisibleRect();
    const Vec2 middle = visible.getCentre();
    // A quarter of the height keeps a drag from the middle inside the visible area: 240 for a
    // height of 960. A station above the middle pulls the finger down, one below pushes it up.
    // Later ticks measure again and repeat the drag until the button's centre is on screen.
    const float reach = visible.size.height / 4;
    const Vec2 toward = at.y > middle.y ? Vec2(0, -reach) : Vec2(0, reach);
    hand_.drag(middle, middle + toward, 0.5f);
    sinceTap_ = 0;
}

// Items help where a try failed: the extra time first, then the score, while the coins last.
void TourPlayer::onStageWindow(Node& window) {
    // The training line's arrow at the score item asks for it.
    Node* background = window.getChildByName(StageWindow::BACKGROUND_NAME);
    // While the arrow shows, neither coins nor failures are looked at, and Play is not tapped.
    if (background && background->getChildByName(BouncingArrow::NAME)) {
        tapNamed(window, StageWindow::ITEMS[1].name);
        return;
    }
    StageManager* stages = StageManager::getInstance();
    // A station without failures has no entry yet; the lookup adds one with 0, so no item is
    // wanted.
    const int failed = failures_[{stages->getArea(), stages->getStage()}];
    const int coins = DataManager::getInstance()->getCoin();
    const bool wantTime = failed >= 1 && coins >= StageWindow::ITEMS[0].price;
    // The score item needs a second failure and coins for both prices, so it does not compete with
    // the extra time.
    const bool wantScore = failed >= 2 && coins >= StageWindow::ITEMS[0].price + StageWindow::ITEMS[1].price;
    if (wantTime && !stages->getIsAddTime()) {
        tapNamed(window, StageWindow::ITEMS[0].name);
        return;
    }
    if (wantScore && !stages->getIsScoreUp()) {
        tapNamed(window, StageWindow::ITEMS[1].name);
        return;
    }
    // Reached only when each wanted item is already set, since the item taps above return first.
    tapNamed(window, "PlayBtn");
}

void TourPlayer::onRound(Node&) {
    // The first tick of a round creates its AutoPlayer; later ticks wait for its callback, then
    // for the pause, and tap OK until the screen changes.
    if (!round_) {
        roundOver_ = false;
        round_ = std::make_unique<AutoPlayer>([this](const std::string& summary) { onRoundOver(summary); },
                                              nullptr, player_);
        return;
    }
    if (!roundOver_ || sinceTap_ < TAP_PAUSE) return;
    if (Node* screen = screenLayer()) tapNamed(*screen, "OkBtn");
}

// Runs inside the AutoPlayer's callback, so it only records the result and leaves round_ alive;
// noticeScreen frees it later.
void TourPlayer::onRoundOver(const std::string& summary) {
    print_(summary);
    ++rounds_;
    // The verdict is read from the summary's text, so a change of the wording "cleared=1" there
    // must be made here too.
    const bool clear = summary.find("cleared=1") != std::string::npos;
    cleared_ += clear ? 1 : 0;
    const StageManager* stages = StageManager::getInstance();
    if (!clear) ++failures_[{stages->getArea(), stages->getStage()}];
    roundOver_ = true;
    // No tap was made, but restarting the count leaves the result on screen for TAP_PAUSE before
    // OK.
    sinceTap_ = 0;
}

// False means that nothing was queued and the pause was not restarted, so the caller may try
// something else at once.
bool TourPlayer::tapNamed(Node& root, const std::string& name) {
    Node* node = findNamed(root, name);
    if (!node) return false;
    hand_.tap(TouchHand::centreOf(*node));
    sinceTap_ = 0;
    return true;
}

// The back key reaches the application directly, not through hand_, yet it restarts the pause like
// a tap.
void TourPlayer::pressBack() {
    if (Application* app = Application::getInstance()) app->onBackKey();
    sinceTap_ = 0;
}

int TourPlayer::nextStation(int line, int stations) {
    const DataManager* data = DataManager::getInstance();
    for (int station = 0; station < stations; ++station) {
        // Only OPENED counts; a station in any other state is passed over.
        if (data->getClearState(line, station) == OPENED) return station;
    }
    return -1;
}

int TourPlayer::nextLine() {
    for (int line = 0; line < LINES; ++line) {
        if (nextStation(line, StageManager::getMaxStage(line)) >= 0) return line;
    }
    // With no opened station on any line this still gives onAreaSelect a panel to look for.
    return StageManager::YAMANOTE;
}
