/*
 * Builds the screen on which the player picks a line and goes on to its stage select. init fetches
 * the shared managers, then adds the status bar, the background and the panels; the counts on the
 * panels are read once, while they are built. The panels are stacked downwards, the first hung
 * below the status bar's coin plate, so the bar must be added before showRoute runs. A tap on a
 * panel ends in selectLine, which stores the area in the StageManager and then changes the scene.
 */
#include "game/menu/AreaSelectScene.h"

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "game/menu/HeaderStatusLayer.h"
#include "game/platform/NativeLauncher.h"
#include "game/progress/AudioManager.h"
#include "game/progress/DataManager.h"
#include "game/session/SceneRouter.h"
#include "game/session/StageManager.h"
#include "game/ui/BandColor.h"
#include "game/ui/GameLabel.h"
#include "game/ui/PressedButton.h"

using namespace engine;

namespace {
// What one panel needs: its picture, its caption and the area number that selectLine stores.
struct Route {
    const char* picture;
    const char* name;
    int line;
};
// Top to bottom.
constexpr Route ROUTES[] = {
    {"area_select/route_so.png", "総武線", StageManager::SOBU},
    {"area_select/route_ch.png", "中央線", StageManager::CHUO},
    {"area_select/route_sa.png", "埼京線", StageManager::SAIKYO},
    {"area_select/route_ya.png", "山手線", StageManager::YAMANOTE},
};

Label* whiteText(const std::string& words, float size) {
    Label* label = GameLabel::create(words, size, Color4B(255, 255, 255, 255));
    // White alone fades into the light panels.
    label->enableOutline(Color4B(40, 40, 40, 255), 2);
    return label;
}

std::string count(int done, int all) {
    // Two numbers of ten digits, the " / " between them and the closing zero take exactly 24
    // bytes. Smaller numbers are padded, so 5 of 30 reads "05 / 30".
    char text[24];
    std::snprintf(text, sizeof text, "%02d / %02d", done, all);
    return text;
}

// A sprite of the batch's picture, added to the batch.
Sprite* fromBatch(SpriteBatchNode& batch) {
    Sprite* sprite = Sprite::createWithTexture(batch.getTexture());
    batch.addChild(sprite);
    return sprite;
}

// Nodes here are mostly placed by their centres; these halves turn a wanted edge into the centre
// that setPosition takes.
float halfWidth(const Node* node) { return node->getContentSize().width / 2; }
float halfHeight(const Node* node) { return node->getContentSize().height / 2; }
}  // namespace

Scene* AreaSelectScene::createScene() { return Scene::createWith(create(), BandColor::MENU); }

AreaSelectScene* AreaSelectScene::create() { return createRef<AreaSelectScene>(); }

bool AreaSelectScene::init() {
    if (!Layer::init()) return false;
    setName("AreaSelectScene");
    // Set before any child is built, because the background and the panels are placed by it.
    visible_ = Director::getInstance()->getVisibleRect();
    dataManager_ = DataManager::getInstance();
    stageManager_ = StageManager::getInstance();
    audioManager_ = AudioManager::getInstance();
    audioManager_->playBgm("bgm/Morning_2.mp3", true);
    dataManager_->setCurScene(AREA_SELECT);
    if (dataManager_->isAdMobInterstitial()) NativeLauncher::showAdMobInterstitial();
    // Each tag is also the drawing order: background 18, panels 19, status bar 28 on top.
    addChild(HeaderStatusLayer::create([] { SceneRouter::go(Destination::TITLE); }), TAG_STATUS_BAR,
             TAG_STATUS_BAR);
    showBg();
    showRoute();
    NativeLauncher::sendScreen("AreaSelectScene");
    return true;
}

void AreaSelectScene::showBg() {
    Sprite* bg = Sprite::create("area_select/route_bg.jpg");
    bg->setPosition(visible_.getMidX(), visible_.getMidY());
    addChild(bg, TAG_BG, TAG_BG);
}

void AreaSelectScene::showRoute() {
    // Without the plate there is no edge to hang the panels from, and none is built.
    const Node* plate = requireChild({TAG_STATUS_BAR, HeaderStatusLayer::TAG_COIN_BG});
    if (!plate) return;
    float top = plate->getBoundingBox().getMinY() - 20;
    for (const Route& route : ROUTES) {
        Node* panel = createPanel(route.picture, route.name, route.line, top);
        // The next panel's upper edge lies 15 below this one's lower edge: a panel that ends at
        // 500 puts the next top at 485.
        top = panel->getBoundingBox().getMinY() - 15;
    }
}

Node* AreaSelectScene::createPanel(const char* picture, const char* lineName, int line, float top) {
    Sprite* panel = Sprite::create(picture);
    panel->setName(lineName);
    panel->setPosition(visible_.getMidX(), top - halfHeight(panel));
    addChild(panel, TAG_ROUTE, TAG_ROUTE);

    // A fully transparent sprite of fixed size gives the item its tap area over the panel without
    // hiding the picture.
    Sprite* cover = Sprite::create();
    cover->setTextureRect(Rect(0, 0, 533, 177));
    cover->setOpacity(0);
    MenuItemSprite* whole = MenuItemSprite::create(cover, nullptr, [this, line](Ref*) { selectLine(line); });
    whole->setName("PanelBtn");
    whole->setAnchorPoint({0, 0});
    whole->setPosition(1, 1);

    Label* name = whiteText(lineName, 26);
    // 400 and 140 are the caption's left and lower edges; adding half its size keeps that corner
    // in place however long the name is.
    name->setPosition(400 + halfWidth(name), 140 + halfHeight(name));
    panel->addChild(name);

    auto* stations = SpriteBatchNode::create("area_select/r_st.png");
    auto* stars = SpriteBatchNode::create("area_select/r_star.png");
    panel->addChild(stations);
    panel->addChild(stars);
    Sprite* stationIcon = fromBatch(*stations);
    stationIcon->setPosition(384 + halfWidth(stationIcon),
                             name->getPositionY() - halfHeight(name) - 3 - halfHeight(stationIcon));
    const int maxStage = StageManager::getMaxStage(line);
    Label* cleared = whiteText(count(dataManager_->getStageClearNum(line), maxStage), 24);
    cleared->setName("StationCount");
    // The star count below uses this x too, so both numbers are centred on one column.
    const float countX = stationIcon->getPositionX() + halfWidth(stationIcon) + 10 + halfWidth(cleared);
    cleared->setPosition(countX, stationIcon->getPositionY());
    panel->addChild(cleared);

    Sprite* starIcon = fromBatch(*stars);
    starIcon->setPosition(stationIcon->getPositionX(),
                          stationIcon->getPositionY() - halfHeight(stationIcon) - 3 - halfHeight(starIcon));
    // Each station has three stars, so a line of 30 stations counts up to 90.
    Label* won = whiteText(count(dataManager_->getAchievementNum(line), maxStage * 3), 24);
    won->setName("StarCount");
    won->setPosition(countX, starIcon->getPositionY());
    panel->addChild(won);

    MenuItemSprite* play =
        PressedButton::create("area_select/play_s_btn.png", [this, line](Ref*) { selectLine(line); });
    play->setName("PlayBtn");
    play->setPosition(445, starIcon->getPositionY() - halfHeight(starIcon) - 3 - halfHeight(play));
    // Both items run selectLine with the same line, so where they overlap it makes no difference
    // which one takes the tap.
    Menu* menu = Menu::create(whole, play);
    menu->setName("PanelMenu");
    menu->setPosition(0, 0);
    panel->addChild(menu);
    return panel;
}

void AreaSelectScene::selectLine(int line) {
    audioManager_->clickSe();
    // LineMapLayer looks up scores and replays by the StageManager's area, so the area is set
    // before the scene changes.
    stageManager_->setArea(line);
    SceneRouter::go(Destination::STAGE_SELECT);
}

void AreaSelectScene::onBackKey() {
    // Going through the bar gives the key the button's click sound and its reset of chosen items,
    // and leaves it without effect while the button is disabled.
    if (auto* bar = getChildByTag<HeaderStatusLayer>(TAG_STATUS_BAR)) bar->pressBack();
}
