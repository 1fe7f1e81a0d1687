/*
 * Builds the title screen and runs its opening as a chain of timers and actions. init draws the
 * still picture and schedules openDoor; the logo's animation there ends by adding the buttons,
 * unless they are already up, and by calling showCharacter, whose timers lead to moveChara and the
 * pop-up. The steps share no pointers to nodes: each finds what an earlier one added by its tag,
 * so a tag has to stay unique among the layer's children. Positions derive from visible_, which
 * init must take before anything is placed.
 */
#include "game/menu/TitleScene.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeIn.h"
#include "engine/core/actions/JumpBy.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "game/menu/HouseAdPopUp.h"
#include "game/menu/SettingWindow.h"
#include "game/menu/TitlePassengers.h"
#include "game/platform/HouseAdButton.h"
#include "game/platform/NativeLauncher.h"
#include "game/platform/ShareText.h"
#include "game/progress/AudioManager.h"
#include "game/progress/DataManager.h"
#include "game/session/SceneRouter.h"
#include "game/ui/BandColor.h"
#include "game/ui/Config.h"
#include "game/ui/PressedButton.h"
#include "game/ui/RandomIndex.h"
#include "game/ui/ShortNotice.h"

using namespace engine;

namespace {
const Vec2 MIDDLE_TOP(0.5f, 1), MIDDLE_BOTTOM(0.5f, 0);
constexpr float DOOR_SECONDS = 0.7f;
// How far each door stays inside the car's picture once open.
constexpr float DOOR_OVERLAP = 110;
// The white of the sign right of the game's name, above its coloured stripes.
const Rect BOARD_AD_SPACE(372, 36, 174, 58);

// Fills the variant number into a file name: "title/door_l%d.png" with 2 gives
// "title/door_l2.png". snprintf cuts a name at 47 characters, so a longer pattern needs a larger
// buffer.
std::string variantFile(const char* pattern, int variant) {
    char file[48];
    std::snprintf(file, sizeof file, pattern, variant);
    return file;
}

// The edges and half sizes serve to line nodes up: a neighbour's edge, plus a gap, plus half the
// node's own size, gives the position of its centre.
float top(const Node* node) { return node->getBoundingBox().getMaxY(); }
float bottom(const Node* node) { return node->getBoundingBox().getMinY(); }
float left(const Node* node) { return node->getBoundingBox().getMinX(); }
float right(const Node* node) { return node->getBoundingBox().getMaxX(); }
float halfHeight(const Node* node) { return node->getContentSize().height / 2; }
float halfWidth(const Node* node) { return node->getContentSize().width / 2; }
}  // namespace

Scene* TitleScene::createScene() { return Scene::createWith(create(), BandColor::MENU); }

TitleScene* TitleScene::create() { return createRef<TitleScene>(); }

bool TitleScene::init() {
    if (!Layer::init()) return false;
    setName("TitleScene");
    visible_ = Director::getInstance()->getVisibleRect();
    dataManager_ = DataManager::getInstance();
    audioManager_ = AudioManager::getInstance();
    audioManager_->playBgm("bgm/Urban_troublesomeness.mp3", true);
    NativeLauncher::loadNendNativeAdForSetting();
    NativeLauncher::loadNendNativeAdForTitle();
    // The background comes before the house ad, because showHouseAd hangs its button on the board
    // and gives up when there is none.
    showBg();
    showHouseAd();
    NativeLauncher::showNendNativeAdForTitle();
    // A player who has been here before can start at once, while the doors open behind.
    if (dataManager_->hadSave()) addButtons();
    scheduleOnce([this](float dt) { openDoor(dt); }, DOOR_DELAY_SECONDS, "openDoor");
    NativeLauncher::sendScreen("TitleScene");
    return true;
}

// The tag is also the drawing order, so a new tag's number decides what it covers: the doors (6
// and 7) slide over the car's picture (5) and under the ceilings (8 and 9).
Node* TitleScene::place(const std::string& file, int tag, Vec2 anchor, Vec2 at) {
    Sprite* sprite = Sprite::create(file);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    addChild(sprite, tag, tag);
    return sprite;
}

void TitleScene::showBg() {
    const float cx = visible_.getMidX();
    const Vec2 topCentre(cx, visible_.getMaxY());
    place("title/title_bg.jpg", TAG_BG, MIDDLE_TOP, topCentre);
    Node* platform = place("title/t_ph_bg.jpg", TAG_PLATFORM, MIDDLE_BOTTOM, {cx, visible_.getMinY()});
    // Centred on the platform's upper edge, so half of it falls on either side.
    place("pzl/shadow.png", TAG_SHADOW, {0.5f, 0.5f}, {cx, top(platform)});
    // One number picks the variant of all four pictures of the car.
    const int variant = RandomIndex::ofFour();
    Node* carCeiling =
        place(variantFile("title/t_ceiling%d.png", variant), TAG_CEILING_VARIANT, MIDDLE_TOP, topCentre);
    Node* ceiling = place("title/ceiling.png", TAG_CEILING, MIDDLE_TOP, topCentre);
    place(variantFile("title/puzzule_bg%d.png", variant), TAG_PUZZLE, MIDDLE_TOP, topCentre);
    // The left door is held by its right edge and the right door by its left edge, both at cx, so
    // they meet in the middle. The height is still 0 here because the door's own size is needed to
    // work it out.
    Node* doorL = place(variantFile("title/door_l%d.png", variant), TAG_DOOR_L, {1, 0.5f}, {cx, 0});
    // Puts the door's top edge exactly at the lower edge of the ceiling variant; the right door
    // then copies this height.
    doorL->setPositionY(bottom(carCeiling) - halfHeight(doorL));
    place(variantFile("title/door_r%d.png", variant), TAG_DOOR_R, {0, 0.5f}, {cx, doorL->getPositionY()});
    // Held by its top edge, so the 15 makes the sign overlap the ceiling by that much.
    place("title/board.png", TAG_BOARD, MIDDLE_TOP, {cx, bottom(ceiling) + 15});
}

// Slides the doors apart while the logo grows between them. The logo's callback, not a separate
// timer, starts the next stage.
void TitleScene::openDoor(float) {
    Node* doorL = requireChild(TAG_DOOR_L);
    Node* doorR = requireChild(TAG_DOOR_R);
    const Node* puzzle = requireChild(TAG_PUZZLE);
    if (!doorL || !doorR || !puzzle) return;
    // For a car picture 600 wide, half is 300 and each door travels 300 - 110 = 190. The left
    // door's right edge then stands at cx - 190, which is 110 inside the picture's edge at cx -
    // 300.
    const float half = puzzle->getContentSize().width / 2;
    Sprite* logo = Sprite::create("title/logo.png");
    logo->setPosition(visible_.getMidX(), doorL->getPositionY());
    logo->setScale(0);
    addChild(logo, TAG_LOGO, TAG_LOGO);

    doorL->runAction(
        MoveTo::create(DOOR_SECONDS, {doorL->getPositionX() - half + DOOR_OVERLAP, doorL->getPositionY()}));
    doorR->runAction(
        MoveTo::create(DOOR_SECONDS, {doorR->getPositionX() + half - DOOR_OVERLAP, doorR->getPositionY()}));
    audioManager_->playSe("se/train-door1.mp3");
    // The stages last 0.2 + 0.7 + 0.4 = 1.3 seconds, so the callback comes about 0.6 seconds after
    // the doors have stopped. Both jumps move by {0, 0} and leave the logo where it began.
    logo->runAction(Sequence::create(
        DelayTime::create(0.2f), Spawn::create(ScaleTo::create(0.7f, 1), JumpBy::create(0.7f, {0, 0}, 30, 1)),
        JumpBy::create(0.4f, {0, 0}, -5, 1), CallFunc::create([this] {
            // A player with a save got the menu in init; a second one would lie over it with the
            // same tag.
            if (!getChildByTag(TAG_MENU)) showBtn();
            showCharacter();
        })));
}

void TitleScene::showBtn() {
    Node* menu = addButtons();
    menu->setOpacity(0);
    menu->runAction(FadeIn::create(0.4f));
}

// The layout is a chain starting at the Facebook button, whose lower edge is 120 above the visible
// bottom. Each other button is measured from one already placed, so the order of the setPosition
// calls matters.
Node* TitleScene::addButtons() {
    const float cx = visible_.getMidX();
    // The share handlers capture this by value, since they run long after this method has
    // returned.
    const std::string picture = Config::getSnsFileName();
    MenuItemSprite* facebook = PressedButton::create("title/t_sns01.png", [this, picture](Ref*) {
        answerShare(NativeLauncher::openFacebookDialog(ShareText::title(), picture));
    });
    facebook->setName("FacebookBtn");
    facebook->setPosition(cx, visible_.getMinY() + 120 + halfHeight(facebook));
    MenuItemSprite* twitter = PressedButton::create("title/t_sns00.png", [this, picture](Ref*) {
        answerShare(NativeLauncher::openTweetDialog(ShareText::titleLinked(), picture));
    });
    twitter->setName("TwitterBtn");
    twitter->setPosition(left(facebook) - 10 - halfWidth(twitter), facebook->getPositionY());
    MenuItemSprite* line = PressedButton::create("title/t_sns02.png", [this](Ref*) {
        answerShare(NativeLauncher::openLineDialog(ShareText::titleLinked()));
    });
    line->setName("LineBtn");
    line->setPosition(right(facebook) + 10 + halfWidth(line), facebook->getPositionY());
    MenuItemSprite* settings = PressedButton::create("title/config_btn.png", [this](Ref*) {
        audioManager_->clickSe();
        showSettingWindow();
    });
    settings->setName("SettingBtn");
    settings->setPosition(cx, top(facebook) + 10 + halfHeight(settings));
    MenuItemSprite* startButton = PressedButton::create("title/start_btn.png", [this](Ref*) { start(); });
    startButton->setName("StartBtn");
    startButton->setPosition(cx, top(settings) + 10 + halfHeight(startButton));

    Menu* menu = Menu::create(facebook, twitter, line, settings, startButton);
    // At the origin, the buttons' coordinates are the layer's own; answerShare relies on that when
    // it takes the start button's top edge.
    menu->setPosition(0, 0);
    addChild(menu, TAG_MENU, TAG_MENU);
    return menu;
}

// Called only from the share buttons, which live in the menu, so the menu exists by then. The name
// looked up must stay the one addButtons gives the start button.
void TitleScene::answerShare(bool opened) {
    if (opened) return;
    // Above the buttons, under any window.
    const Node* start = getChildByTag(TAG_MENU)->getChildByName("StartBtn");
    ShortNotice::show(*this, SHARE_FAILED, top(start) + 90, TAG_NOTICE);
}

void TitleScene::start() {
    audioManager_->clickSe();
    // The native ad is shown by the host and is no child of this scene, so it is hidden explicitly
    // before leaving.
    NativeLauncher::hideNendNativeAdForTitle();
    // Until the tutorial is over the player skips the area select and goes straight to the stages.
    SceneRouter::go(dataManager_->isTutorialEnd() ? Destination::AREA_SELECT : Destination::STAGE_SELECT);
}

void TitleScene::showCharacter() {
    Node* platform = requireChild(TAG_PLATFORM);
    Node* puzzle = requireChild(TAG_PUZZLE);
    if (!platform || !puzzle) return;
    // A sprite without a picture, given the platform's size and place, to carry the passengers.
    // Its tag draws it in front of the platform and the shadow.
    Sprite* stand = Sprite::create();
    stand->setTextureRect(Rect(Vec2(), platform->getContentSize()));
    stand->setOpacity(0);
    stand->setAnchorPoint(MIDDLE_BOTTOM);
    stand->setPosition(platform->getPosition());
    addChild(stand, TAG_STAND, TAG_STAND);
    TitlePassengers::show(*puzzle, *stand);
    scheduleOnce(
        [this](float) {
            // An interstitial greets a player coming back from the area select only.
            if (dataManager_->getCurScene() == AREA_SELECT) NativeLauncher::showAdMobInterstitial();
            // Set only after the test above, which needs the scene the player came from; written
            // earlier, TITLE would replace the AREA_SELECT it looks for.
            dataManager_->setCurScene(TITLE);
        },
        0.5f, "InterstitialTime");
    // The half second outlasts the passengers' 0.4 second fade, so they are fully visible before
    // they move.
    scheduleOnce([this](float dt) { moveChara(dt); }, 0.5f, "moveChara");
}

// The pop-up is tried last, once the opening has played, and even when a node for the motions is
// missing.
void TitleScene::moveChara(float) {
    Node* puzzle = requireChild(TAG_PUZZLE);
    Node* stand = requireChild(TAG_STAND);
    if (puzzle && stand) TitlePassengers::move(*puzzle, *stand);
    showHouseAdPopup();
}

void TitleScene::showHouseAd() {
    Node* board = getChildByTag(TAG_BOARD);
    if (!board) return;
    // No ready ad gives nullptr, and the sign simply stays without one.
    MenuItemSprite* ad = HouseAdButton::forHouseAd("TitleScene_Board_");
    if (!ad) return;
    ad->setName("HouseAdBoard");
    // Beside the game's name, in the sign's white space right of it, never over it.
    const Size picture = ad->getContentSize();
    // The tightest of three limits wins. A 300 x 100 picture allows 174 / 300 = 0.58 and 58 / 100
    // = 0.58, so it gets 0.58; a 200 x 80 one would allow 0.725 and keeps BOARD_AD_SCALE.
    ad->setScale(std::min({BOARD_AD_SCALE, BOARD_AD_SPACE.size.width / picture.width,
                           BOARD_AD_SPACE.size.height / picture.height}));
    ad->setPosition(BOARD_AD_SPACE.getMidX(), BOARD_AD_SPACE.getMidY());
    Menu* menu = Menu::create(ad);
    menu->setPosition(0, 0);
    // A child of the board, because BOARD_AD_SPACE is measured in the board's own coordinates.
    board->addChild(menu);
}

void TitleScene::showHouseAdPopup() { HouseAdPopUp::openIfNew(*this, TAG_POPUP); }

void TitleScene::showSettingWindow() { SettingWindow::open(*this, TAG_SETTING_WINDOW); }

// One press closes one window: the pop-up, which lies above the settings, goes first, and the game
// is left only when neither is open.
void TitleScene::onBackKey() {
    // An open notice closes first, as its close button would.
    if (Node* popUp = getChildByTag(TAG_POPUP)) {
        popUp->removeFromParent();
        return;
    }
    if (Node* settings = getChildByTag(TAG_SETTING_WINDOW)) {
        SettingWindow::close(*settings);
        return;
    }
    SceneRouter::go(Destination::QUIT);
}
