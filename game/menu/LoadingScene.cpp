/*
 * Shows the loading screen: a header with a random station and a progress bar, a card describing a
 * random passenger, and a delayed advertisement. A repeating timer moves the bar in fixed steps
 * rather than by measured loading, but holds it short of full until the title's files are in. The
 * next run that finds the bar full opens the title; a returning player can also get there by
 * tapping. The background must be added before the passenger card, which is attached to it.
 */
#include "game/menu/LoadingScene.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/core/ShippedFiles.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/ProgressTo.h"
#include "engine/nodes/Sprite.h"
#include "game/data/StageDataReader.h"
#include "game/platform/HouseAdButton.h"
#include "game/platform/NativeLauncher.h"
#include "game/progress/AudioManager.h"
#include "game/progress/DataManager.h"
#include "game/session/FileGroup.h"
#include "game/session/SceneRouter.h"
#include "game/session/StageManager.h"
#include "game/ui/BandColor.h"
#include "game/ui/GameFont.h"
#include "game/ui/GameLabel.h"
#include "game/ui/RandomIndex.h"
#include "game/ui/TapToSkip.h"

using namespace engine;

// The text file is compiled in as the list of initialisers, and entry i describes entry i of
// data/blocks.plist. More than 28 entries do not compile, and fewer would leave null pointers at
// the end, so the array size and the file must change together.
const char* const LoadingScene::BLOCK_TEXT[28] = {
#include "assets/data/block_text.txt"
};

namespace {
// These serve as both tag and z order, so the header draws over the board and the house ad over
// both.
constexpr int TAG_BACKGROUND = 0, TAG_BOARD = 1, TAG_HEADER = 2, TAG_HOUSE_AD = 3;
// Whole-number division, so the step should divide 100 evenly: a step of 10 would give 10 strides,
// while a step of 30 would give 3 and make each stride too long.
constexpr int STEPS = 100 / LoadingScene::STEP_PERCENT;
constexpr float STEP_ANIMATION_SECONDS = 0.3f;
const Color4B WHITE(255, 255, 255, 255);
const Color4B ORANGE(255, 160, 40, 255);
const Color4B TEXT_COLOR(51, 51, 51, 255);

// A string entry of a map, empty when the key is missing or not a string.
std::string stringAt(const ValueMap& map, const char* key) {
    const auto found = map.find(key);
    return found != map.end() && found->second.getType() == Value::Type::String ? found->second.asString()
                                                                                : "";
}

}  // namespace

Scene* LoadingScene::createScene() { return Scene::createWith(create(), BandColor::MENU); }

LoadingScene* LoadingScene::create() { return createRef<LoadingScene>(); }

std::string LoadingScene::getStageFilename(int line) {
    return line >= 0 && line < 4 ? StageDataReader::getStageFileName(line) : "";
}

bool LoadingScene::init() {
    if (!Layer::init()) return false;
    setName("LoadingScene");
    // Set before the header and the house ad are placed, since both take their positions from it.
    visible_ = Director::getInstance()->getVisibleRect();
    DataManager::getInstance()->setCurScene(LOADING);
    AudioManager::getInstance()->playBgm("bgm/Urban_troublesomeness.mp3", true);
    Sprite* background = Sprite::create("loading/loading_bg.jpg");
    background->setPosition(visible_.getMidX(), visible_.getMidY());
    addChild(background, TAG_BACKGROUND, TAG_BACKGROUND);
    createHeader();
    createBlock();
    scheduleOnce(
        [this](float) {
            showHouseAd();
            NativeLauncher::showAdMobBanner();
        },
        AD_DELAY_SECONDS, "adTimer");
    NativeLauncher::sendScreen("LoadingScene");
    // A player who has been here before may tap on to the title, which still waits for its
    // files as the bar does.
    if (DataManager::getInstance()->hadSave()) {
        TapToSkip::addTo(*this, [this] {
            // Stopping the timer first keeps the bar from asking for the title a second time.
            unschedule("loadTimer");
            SceneRouter::go(Destination::TITLE);
        });
    }
    return true;
}

void LoadingScene::createHeader() {
    // The same number picks the header picture and the stage file, so the station shown belongs to
    // the line pictured.
    const int line = RandomIndex::ofFour();
    char file[40];
    std::snprintf(file, sizeof file, "pzl_header/hdr_bg%02d.jpg", line);
    Sprite* header = Sprite::create(file);
    header->setAnchorPoint({0.5f, 1});
    header->setPosition(visible_.getMidX(), visible_.getMaxY() - 100);
    addChild(header, TAG_HEADER, TAG_HEADER);
    const Size hs = header->getContentSize();
    Sprite* loadingText = Sprite::create("loading/loading_txt.png");
    loadingText->setAnchorPoint({0, 0.5f});
    loadingText->setPosition(20, 32);
    header->addChild(loadingText);

    // A stage file shorter than its line offers only the stations it has.
    std::string error;
    // A file that cannot be read counts as an empty list, and the error text is dropped: the
    // screen goes on without a station name.
    const std::vector<StageEntry> stations =
        StageDataReader::readLine(getStageFilename(line), true, error).value_or(std::vector<StageEntry>{});
    // The smaller count is the limit: with a maximum of 30 stations and 23 in the file, the draw
    // is among 23. A negative index means there is nothing to show and skips both names.
    const int index =
        RandomIndex::below(std::min(StageManager::getMaxStage(line), static_cast<int>(stations.size())));
    if (index >= 0) {
        const StageEntry& station = stations[static_cast<size_t>(index)];
        Label* name = GameLabel::create(station.name, 34, WHITE);
        name->setName("StationName");
        name->setAnchorPoint({0, 1});
        name->setPosition(hs.width / 2 + 23, hs.height - 2);
        header->addChild(name);
        Label* english = GameLabel::create(station.nameEn, 18, WHITE);
        english->setName("StationNameEn");
        english->setAnchorPoint({0, 1});
        // Both names are anchored at their top left, so the English one starts at the other's
        // lower edge, moved up by 9 to close the gap.
        english->setPosition(name->getPositionX(), name->getPositionY() - name->getContentSize().height + 9);
        header->addChild(english);
    }

    bar_ = ProgressTimer::create(Sprite::create("loading/loading_bar.png"));
    bar_->setName("LoadTimer");
    bar_->setType(ProgressTimer::Type::BAR);
    // Midpoint x 0 with a change rate of 1 across and 0 upwards makes the bar fill from left to
    // right at full height.
    bar_->setMidpoint({0, 1});
    bar_->setBarChangeRate({1, 0});
    bar_->setPercentage(0);
    bar_->setAnchorPoint({0, 0.5f});
    bar_->setPosition(loadingText->getPositionX() + loadingText->getContentSize().width,
                      loadingText->getPositionY() - 6);
    header->addChild(bar_);
    percentage_ = GameLabel::create("0", 13, ORANGE);
    percentage_->setName("LoadTimerNum");
    percentage_->enableGlow(ORANGE);
    percentage_->setAnchorPoint({1, 0});
    // The number's lower right corner starts at the bar's left end, on its upper edge, and
    // advanceBar moves it along with the fill.
    percentage_->setPosition(bar_->getPositionX(), bar_->getPositionY() + bar_->getContentSize().height / 2);
    header->addChild(percentage_);
    // One run more than the steps: the last one finds the bar full and opens the title (a
    // run that holds the bar short of full comes on top).
    schedule([this](float) { advanceBar(); }, STEP_SECONDS, REPEAT_FOREVER, STEP_SECONDS, "loadTimer");

    Sprite* board = Sprite::create("loading/board.png");
    board->setAnchorPoint({0.5f, 1});
    // The header is anchored at its top, so this is 20 below the header's upper edge, not its
    // lower one; the header covers the part of the board behind it.
    board->setPosition(header->getPositionX(), header->getPositionY() - 20);
    addChild(board, TAG_BOARD, TAG_BOARD);
}

void LoadingScene::advanceBar() {
    // This reads the bar as drawn, which reaches 100 only when the last animation has ended, while
    // progress_ is already there when that animation starts.
    if (bar_->getPercentage() >= 100) {
        unschedule("loadTimer");
        SceneRouter::go(Destination::TITLE);
        return;
    }
    // While the title's files stream in, the bar waits short of full.
    if (progress_ + STEP_PERCENT >= 100 && !ShippedFiles::isIn(FileGroup::TITLE)) return;
    // The target builds on the drawn value, so the previous 0.3 second animation has to be over. A
    // run that came sooner would read too low a value and leave the bar behind progress_.
    bar_->runAction(ProgressTo::create(STEP_ANIMATION_SECONDS, bar_->getPercentage() + STEP_PERCENT));
    progress_ += STEP_PERCENT;
    percentage_->setString(std::to_string(progress_));
    // One stride is the bar's width shared among the steps, so the number has crossed the whole
    // bar at 100.
    const float stride = bar_->getContentSize().width / STEPS;
    percentage_->runAction(MoveBy::create(STEP_ANIMATION_SECONDS, {stride, 0}));
}

void LoadingScene::createBlock() {
    Node* background = requireChild(TAG_BACKGROUND);
    if (!background) return;
    const Size bs = background->getContentSize();
    Sprite* card = Sprite::create("loading/desc_frame.png");
    card->setName("DescFrame");
    const Size cs = card->getContentSize();
    // The card's lower edge is 120 above the background's: a card 200 high has its centre at 220.
    card->setPosition(bs.width / 2, 120 + cs.height / 2);
    background->addChild(card);

    // Only passengers that have both a picture entry and a description can be shown.
    constexpr int DESCRIBED = sizeof BLOCK_TEXT / sizeof BLOCK_TEXT[0];
    const ValueVector blocks = FileUtils::getInstance()->getValueVectorFromFile("data/blocks.plist");
    const int index = RandomIndex::below(std::min(DESCRIBED, static_cast<int>(blocks.size())));
    // The card is already in place, so a missing or malformed entry leaves it empty rather than
    // ending the screen.
    if (index < 0 || blocks[index].getType() != Value::Type::Map) return;
    // The wrap width leaves 100 free, which with the left edge at 50 gives equal margins on both
    // sides.
    Label* description = Label::createWithTTF(TTFConfig(GAME_FONT, 24), BLOCK_TEXT[index],
                                              TextHAlignment::LEFT, cs.width - 100);
    description->setTextColor(TEXT_COLOR);
    description->setName("BlockText");
    description->setAnchorPoint({0, 0.5f});
    description->setPosition(50, cs.height / 2);
    card->addChild(description);
    // The entry names a sprite frame, not an image file, so the sheet containing it must have been
    // loaded before this screen.
    Sprite* passenger =
        Sprite::createWithSpriteFrameName(stringAt(blocks[index].asValueMap(), "image_filename"));
    passenger->setName("Block");
    passenger->setAnchorPoint({0.5f, 0});
    // Anchored at the bottom, the passenger stands on the card's upper edge: y 320 for a card 200
    // high.
    passenger->setPosition(bs.width / 2, card->getPositionY() + cs.height / 2);
    background->addChild(passenger);
}

void LoadingScene::showHouseAd() {
    MenuItemSprite* banner = HouseAdButton::forBanner("LoadingScene_");
    // Without a banner the space above the header simply stays empty.
    if (!banner) return;
    banner->setName("HouseAdBanner");
    banner->setAnchorPoint({0.5f, 1});
    banner->setPosition(visible_.getMidX(), visible_.getMaxY());
    Menu* menu = Menu::create(banner);
    menu->setPosition(0, 0);
    addChild(menu, TAG_HOUSE_AD, TAG_HOUSE_AD);
}
