/*
 * Builds the coin plate, the back button and the movie button, and keeps the count and the movie
 * button up to date. The plate comes first in init, because both buttons are placed by its
 * bounding box. Coins come from the saved purse or from a movie notice and pass through showCoins,
 * which takes off the cost reserved in the StageManager, to showCount, which fits the words to the
 * plate.
 */
#include "game/menu/HeaderStatusLayer.h"

#include "engine/core/Director.h"
#include "engine/core/actions/FadeIn.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Sprite.h"
#include "game/platform/NativeLauncher.h"
#include "game/progress/AudioManager.h"
#include "game/progress/DataManager.h"
#include "game/session/StageManager.h"
#include "game/ui/GameFont.h"
#include "game/ui/PressedButton.h"
#include "game/ui/ShrinkToFit.h"

using namespace engine;

namespace {
// The menu sits at the origin, so an item's position can be given in the layer's own coordinates.
Menu* menuOf(MenuItem* item) {
    Menu* menu = Menu::create(item);
    menu->setPosition(0, 0);
    return menu;
}
}  // namespace

HeaderStatusLayer* HeaderStatusLayer::create(std::function<void()> back) {
    return createRef<HeaderStatusLayer>(std::move(back));
}

bool HeaderStatusLayer::init(std::function<void()> back) {
    if (!Layer::init()) return false;
    back_ = std::move(back);
    showCoin();
    createPrevBtn();
    createMovieBtn();
    return true;
}

void HeaderStatusLayer::showCoin() {
    const Rect visible = Director::getInstance()->getVisibleRect();
    coinPlate_ = Sprite::create("header/coin_bg.png");
    const Size plate = coinPlate_->getContentSize();
    coinPlate_->setPosition(visible.getMidX(), visible.getMaxY() - plate.height / 2 - 30);
    addChild(coinPlate_, TAG_COIN_BG, TAG_COIN_BG);
    // Starts empty; showPurse at the end of this method fills it in and fits it.
    coinCount_ = Label::createWithTTF("", GAME_FONT, 42);
    coinCount_->setPosition(plate.width / 2, plate.height / 2);
    coinPlate_->addChild(coinCount_, 0, TAG_COIN_NUM);
    showPurse();
}

void HeaderStatusLayer::createPrevBtn() {
    backButton_ = PressedButton::create("header/back_btn.png", [this](Ref*) { onBack(); });
    const Rect plate = coinPlate_->getBoundingBox();
    backButton_->setPosition(plate.getMinX() - 10 - backButton_->getContentSize().width / 2, plate.getMidY());
    addChild(menuOf(backButton_), TAG_PREV_MENU, TAG_PREV_MENU);
    // Until the tutorial is over there is no way back. pressBack asks for the same enabled state,
    // so the back key is shut off as well.
    if (!DataManager::getInstance()->isTutorialEnd()) {
        backButton_->setColor(Color3B::GRAY);
        backButton_->setEnabled(false);
    }
}

void HeaderStatusLayer::createMovieBtn() {
    movieButton_ = PressedButton::create("header/ad_play.png", [this](Ref*) { onMovie(); });
    movieButton_->setName("MovieBtn");
    const Rect plate = coinPlate_->getBoundingBox();
    movieButton_->setPosition(plate.getMaxX() - 20, plate.getMidY());
    addChild(menuOf(movieButton_), TAG_MOVIE_MENU, TAG_MOVIE_MENU);
    movieCaption_ = Sprite::create("header/ad_txt.png");
    const float buttonRight = movieButton_->getBoundingBox().getMaxX();
    movieCaption_->setPosition(buttonRight - 5 + movieCaption_->getContentSize().width / 2, plate.getMidY());
    addChild(movieCaption_, TAG_MOVIE_TEXT, TAG_MOVIE_TEXT);
    // Sets the state of this moment; later changes arrive through onMovieReadyChanged.
    enableMovieBtn(NativeLauncher::isReadyMovieAd());
}

void HeaderStatusLayer::onEnter() {
    Layer::onEnter();
    // Paired with onExit, so that a bar which has left the stage is not listening any more.
    NativeLauncher::listen(*this);
}

void HeaderStatusLayer::onExit() {
    NativeLauncher::stopListening(*this);
    Layer::onExit();
}

float HeaderStatusLayer::getPlateHeight() const { return coinPlate_->getContentSize().height; }

void HeaderStatusLayer::showPurse() { showCoins(DataManager::getInstance()->getCoin()); }

void HeaderStatusLayer::showCoins(int n) {
    // With 100 coins and items for 30 chosen the plate reads 残り 70; with nothing chosen it reads
    // 100.
    const int reserved = StageManager::getInstance()->getItemCost();
    if (reserved > 0) {
        showCount("残り " + std::to_string(n - reserved));
    } else {
        updateCoin(n);
    }
}

// Shows n as given, without taking off the reserved cost.
void HeaderStatusLayer::updateCoin(int n) { showCount(std::to_string(n)); }

// Between the plate's coin and the movie button, however long the words.
void HeaderStatusLayer::showCount(const std::string& words) {
    coinCount_->setString(words);
    // Undoes the last fit, so that a short count after a long one is measured at full size.
    coinCount_->setScale(1);
    ShrinkToFit::width(*coinCount_, COUNT_ROOM);
}

void HeaderStatusLayer::enableMovieBtn(bool enable) {
    if (enable) {
        // Button and caption change only when their state differs, so a repeated notice does not
        // start the fade-in again.
        if (!movieButton_->isEnabled()) {
            movieButton_->setEnabled(true);
            movieButton_->setColor(Color3B::WHITE);
        }
        if (!movieCaption_->isVisible()) {
            movieCaption_->setVisible(true);
            movieCaption_->runAction(FadeIn::create(0.5f));
        }
        return;
    }
    if (movieButton_->isEnabled()) {
        movieButton_->setEnabled(false);
        movieButton_->setColor(Color3B::GRAY);
    }
    if (movieCaption_->isVisible()) {
        movieCaption_->setVisible(false);
        // Leaves the caption transparent, ready for the fade-in that brings it back.
        movieCaption_->setOpacity(0);
    }
}

void HeaderStatusLayer::pressBack() {
    if (backButton_->isEnabled()) backButton_->activate();
}

void HeaderStatusLayer::onBack() {
    AudioManager::getInstance()->clickSe();
    StageManager::getInstance()->resetData();
    // Comes last, because it may change the scene, and the click and the reset must be done by
    // then.
    back_();
}

void HeaderStatusLayer::onMovie() {
    NativeLauncher::sendScreen("Header_PlayMovieAd");
    NativeLauncher::playMovieAd();
}
