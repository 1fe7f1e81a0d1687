/*
 * Takes the game through launch, the trip to the background, the return and the end. Launch either
 * loads the atlases and sounds before the first scene or, for a bare start, leaves them until the
 * first frame has been shown; restLoaded_ keeps that to once per launch. Loading and saving
 * progress depend on ownsSaves, and a launch without the save folder ends in a notice or an exit
 * instead of a game. Progress and settings live in singletons, not in this object.
 */
#include "game/app/GameApp.h"

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/ShippedFiles.h"
#include "engine/media/AtlasKey.h"
#include "engine/media/AudioEngine.h"
#include "engine/media/PhraseBreaks.h"
#include "engine/media/SpriteFrameCache.h"
#include "game/app/Navigation.h"
#include "game/app/SaveNotice.h"
#include "game/menu/FolderInUseScene.h"
#include "game/platform/HouseAdManager.h"
#include "game/platform/NativeLauncher.h"
#include "game/progress/AudioManager.h"
#include "game/progress/DataManager.h"
#include "game/progress/PlaySettings.h"
#include "game/round/GameScene.h"
#include "game/session/BackKeyHandler.h"
#include "game/session/FileGroup.h"
#include "game/session/StageManager.h"

using namespace engine;

const char* const GameApp::MUSIC[5] = {"bgm/Urban_troublesomeness.mp3", "bgm/Morning_2.mp3",
                                       "bgm/Hey_So_Jungle.mp3", "bgm/success.mp3", "bgm/failed.mp3"};

// Unlike the music, which is only paused, these are unloaded when the game goes to the background
// and preloaded again on its return.
const char* const GameApp::EFFECTS[8] = {
    "se/button65.mp3",      "se/button47.mp3",        "se/flash2.mp3",      "se/button12.mp3",
    "se/Countdown01-1.mp3", "se/police-whistle2.mp3", "se/train-door1.mp3", "se/decision7.mp3"};

// The delays are one day (86400 seconds) and three days (259200). The id is what a pending
// reminder is cancelled by, so each needs its own.
const GameApp::Reminder GameApp::REMINDERS[2] = {
    {1, 86400, "電車遅延のお知らせ…そんな時はツメコミ！乗客を詰め込んでスッキリ爽快！"},
    {2, 259200, "電車待ちのスキマ時間…そんな時はツメコミでスッキリ爽快脳トレしよう！"},
};

GameApp::GameApp(FirstScene firstScene, Quit quit, Watched watched)
    : firstScene_(std::move(firstScene)), quit_(std::move(quit)), watched_(std::move(watched)) {}

void GameApp::forgetState() {
    StageManager::getInstance()->reset();
    DataManager::getInstance()->reset();
    AudioManager::getInstance()->reset();
}

// Must come before applicationDidFinishLaunching, which asks startsBare once; set later, it has no
// effect on that launch.
void GameApp::startBare(StartsBare startsBare, DataCheck check) {
    startsBare_ = std::move(startsBare);
    dataCheck_ = std::move(check);
}

bool GameApp::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    director->setAnimationInterval(1.0f / 30);
    director->setDesignResolutionSize(768, 1024);
    // Cleared so that a second launch of the same object loads everything again.
    restLoaded_ = false;
    const bool bare = startsBare_ && startsBare_();
    // When the start is not bare, a failed data check ends the launch here, before any save has
    // been read.
    if (!bare && !loadTheRest()) return false;
    // Asked before the first load, so a folder owned by another game is left alone.
    if (!ownsSaves()) return launchBesideOwner();
    DataManager::getInstance()->load();
    DataManager::getInstance()->stageLoad();
    PlaySettings::applyFullScreen();
    FileUtils::getInstance()->setWriteBackListener([](int error) { DataManager::getInstance()->noteWriteBack(error); });
    HouseAdManager::getInstance()->requestInfo();
    SaveNotice::watch();
    // The lambda holds its own copy of quit_, so it does not depend on this object staying alive.
    // Without a way out an empty function is installed, and Navigation then refuses
    // Destination::QUIT.
    Navigation::install(quit_ ? [quit = quit_] { quit(0); } : std::function<void()>{});
    // Made only after the saves are loaded, so the first scene can already rely on them.
    Scene* first = firstScene_();
    if (!first) return false;
    director->runWithScene(first);
    return true;
}

// Does the postponed loading of a bare start; after any other launch the flag is set and this does
// nothing.
void GameApp::applicationDidShowFirstFrame() { loadTheRest(); }

bool GameApp::loadTheRest() {
    if (restLoaded_) return true;
    // Set before the work starts, so a later call returns true at once. That true says the loading
    // has been begun, not that the data check passed.
    restLoaded_ = true;
    // The key is a build setting shared with the atlas packer (config/atlas_key.txt).
    AtlasKey::setKeyPart(0, TSUMEKOMI_ATLAS_KEY0);
    AtlasKey::setKeyPart(1, TSUMEKOMI_ATLAS_KEY1);
    AtlasKey::setKeyPart(2, TSUMEKOMI_ATLAS_KEY2);
    AtlasKey::setKeyPart(3, TSUMEKOMI_ATLAS_KEY3);
    // All four key parts must be set before these lists are read, since the atlases were packed
    // with the same key.
    for (const char* list : {"tp/blocks0.plist", "tp/blocks1.plist", "tp/blocks2.plist"}) {
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(list);
    }
    // Without it the windows' texts still wrap, by kinsoku alone.
    if (!PhraseBreaks::shared().load(LINE_BREAKS)) log("GameApp: no %s", LINE_BREAKS);
    AudioEngine* audio = AudioEngine::getInstance();
    audio->setBackgroundMusicVolume(0.3f);
    audio->setEffectsVolume(0.7f);
    for (const char* music : MUSIC) audio->preloadBackgroundMusic(music);
    preloadEffects();
    // With no check given, the data counts as good.
    return !dataCheck_ || dataCheck_();
}

bool GameApp::launchBesideOwner() {
    log("%s", FolderInUseScene::TEXT);
    // Copies quit_, because the notice can call this long after the function has returned.
    const auto quit = [quit = quit_] {
        if (quit) quit(FOLDER_IN_USE_STATUS);
    };
    // Without a watched_ function someone is assumed to be there. An unwatched run leaves with
    // FOLDER_IN_USE_STATUS and fails the launch rather than wait for an answer.
    if (watched_ && !watched_()) {
        quit();
        return false;
    }
    // The notice draws on the loading screen's font and the title's button: on a page that
    // streams them in, it shows once they have landed.
    ShippedFiles::whenIn(FileGroup::LOADING, [quit] {
        ShippedFiles::whenIn(FileGroup::TITLE, [quit] {
            Director::getInstance()->runWithScene(FolderInUseScene::createScene(quit));
        });
    });
    // The launch counts as successful even if the notice is still waiting for its files.
    return true;
}

std::string GameApp::unsavedProgress() {
    std::string line;
    for (const SaveFault& fault : DataManager::getInstance()->lastSaveFaults()) {
        // The first fault gets the opening words and each later one a semicolon, so two faults
        // give "the last save failed: A; B".
        line += (line.empty() ? "the last save failed: " : "; ") + fault.describe();
    }
    return line;
}

bool GameApp::ownsSaves() { return FileUtils::getInstance()->ownsWritablePath(); }

void GameApp::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    saveProgress();
    AudioManager::getInstance()->pauseBgm();
    unloadEffects();
    // Every trip away pushes both reminders back to their full length.
    for (const Reminder& reminder : REMINDERS) {
        // Cancelled by id first, so the new reminder replaces the pending one instead of joining
        // it.
        NativeLauncher::cancelLocalNotification(reminder.id);
        NativeLauncher::setLocalNotification(reminder.text, reminder.delaySeconds, reminder.id);
    }
}

void GameApp::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    if (ownsSaves()) {
        DataManager::getInstance()->load();
        DataManager::getInstance()->stageLoad();
    }
    AudioManager::getInstance()->resumeBgm();
    preloadEffects();
    Scene* scene = Director::getInstance()->getRunningScene();
    Node* layer = scene ? scene->getTopLayer() : nullptr;
    // The name is tested before the type, so a GameScene under another name is not told of the
    // return.
    if (!layer || layer->getName() != "GameScene") return;
    if (auto* round = dynamic_cast<GameScene*>(layer)) round->gameForeground();
}

void GameApp::applicationWillQuit() { saveProgress(); }

void GameApp::saveProgress() {
    // Guards both callers, the trip to the background and the quit, from writing into a folder
    // another game owns.
    if (!ownsSaves()) return;
    DataManager::getInstance()->save();
    DataManager::getInstance()->stageSave();
}

void GameApp::onBackKey() {
    const Scene* scene = Director::getInstance()->getRunningScene();
    // The cast of a null pointer is null, so a missing scene, a missing layer and a screen that
    // does not handle the key all end here without effect.
    if (auto* screen = dynamic_cast<BackKeyHandler*>(scene ? scene->getTopLayer() : nullptr))
        screen->onBackKey();
}

void GameApp::preloadEffects() {
    for (const char* effect : EFFECTS) AudioEngine::getInstance()->preloadEffect(effect);
}

void GameApp::unloadEffects() {
    for (const char* effect : EFFECTS) AudioEngine::getInstance()->unloadEffect(effect);
}
