/*
 * Turns a requested destination into a scene and hands it to the Director, waiting first until the
 * files it draws from are in. show is the entry: it numbers each request and calls showNow, at
 * once or from a callback, and showNow builds the scene. The helpers share one convention: a null
 * scene leaves the current screen running and gives false. install must run first, as it registers
 * the one Navigation object and the way out of the game.
 */
#include "game/app/Navigation.h"

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/ShippedFiles.h"
#include "engine/core/TransitionFade.h"
#include "game/menu/AreaSelectScene.h"
#include "game/menu/LoadingScene.h"
#include "game/menu/StageSelectScene.h"
#include "game/menu/TitleScene.h"
#include "game/play/RoundProof.h"
#include "game/play/RoundRecordFile.h"
#include "game/progress/BestRound.h"
#include "game/round/GameScene.h"
#include "game/replay/ReplayRound.h"
#include "game/session/FileGroup.h"
#include "game/session/StageManager.h"
#include "game/tutorial/TutorialGameScene.h"
#include "game/tutorial/TutorialStageLayer.h"

using namespace engine;

namespace {
// Set by install and run for Destination::QUIT; while it is empty, QUIT is refused.
std::function<void()> leaveGame;
}  // namespace

void Navigation::install(std::function<void()> leave) {
    // Built on the first call and kept until the process ends, so the router and waiting callbacks
    // can hold its address. A repeated install only replaces leaveGame and registers the same
    // object again.
    static Navigation navigation;
    leaveGame = std::move(leave);
    SceneRouter::install(&navigation);
}

namespace {

// The file group a destination draws from, or nullptr for none that streams.
const char* filesOf(Destination destination) {
    switch (destination) {
        case Destination::LOADING:
            return FileGroup::LOADING;
        case Destination::TITLE:
            return FileGroup::TITLE;
        case Destination::AREA_SELECT:
        case Destination::STAGE_SELECT:
        case Destination::ROUND:
        case Destination::TRAINING_ROUND:
        case Destination::BEST_REPLAY:
        case Destination::PROOF_REPLAY:
            return FileGroup::PLAY;
        // QUIT ends up here: it needs no files, so show acts on it without waiting.
        default:
            return nullptr;
    }
}

}  // namespace

bool Navigation::show(Destination destination) {
    // The number lets a newer request cancel one still waiting. If a round is asked for as number
    // 5 and the title as 6 before the files land, the round's callback finds 5 against 6 and does
    // nothing. A request shown at once outdates a waiting one just the same.
    const unsigned ask = ++asked_;
    const char* files = filesOf(destination);
    if (!files || ShippedFiles::isIn(files)) return showNow(destination);
    ShippedFiles::whenIn(files, [this, ask, destination] {
        if (ask == asked_) showNow(destination);
    });
    // True here means the request was accepted; whether the scene can be built turns out only when
    // the files are in.
    return true;
}

bool Navigation::showNow(Destination destination) {
    switch (destination) {
        case Destination::LOADING: {
            Scene* loading = LoadingScene::createScene();
            // The scene is tested before the fade is wrapped round it; replaceWith then tests the
            // fade itself.
            return loading && replaceWith(TransitionFade::create(SPLASH_FADE_SECONDS, loading));
        }
        case Destination::TITLE:
            return replaceWith(TitleScene::createScene());
        case Destination::AREA_SELECT:
            return replaceWith(AreaSelectScene::createScene());
        case Destination::ROUND:
            return showRound(GameScene::createScene());
        case Destination::TRAINING_ROUND:
            return showRound(TutorialGameScene::createScene());
        case Destination::STAGE_SELECT:
            return replaceWith(StageSelectScene::createScene());
        case Destination::BEST_REPLAY: {
            // Area and stage are read when the replay is shown, not when it was asked for, so the
            // choice in StageManager must still stand by then.
            const StageManager* stages = StageManager::getInstance();
            std::string problem;
            const std::optional<RoundRecord> best = BestRound::read(stages->getArea(), stages->getStage(), problem);
            return showReplay(best, "ベスト", problem);
        }
        case Destination::PROOF_REPLAY: {
            const StageManager* stages = StageManager::getInstance();
            const std::string file = RoundProof::fileOf(stages->getArea(), stages->getStage());
            std::string problem;
            const std::optional<RoundRecord> proof =
                RoundRecordFile::load(FileUtils::getInstance()->fullPathForFilename(file), problem);
            // The file's name is put in front whether or not the load failed, since showReplay
            // logs the text only when no replay could be shown.
            return showReplay(proof, "お手本", file + ": " + problem);
        }
        case Destination::QUIT:
            if (!leaveGame) return false;
            leaveGame();
            return true;
        default:
            log("no screen for destination %d yet", static_cast<int>(destination));
            return false;
    }
}

bool Navigation::replaceWith(Scene* scene) {
    if (!scene) return false;
    Director::getInstance()->replaceScene(scene);
    return true;
}

// Runs once, on the first install, and gives the stage select its maker for the training line. The
// return type is spelled out because the lambda must hand back the base class pointer.
Navigation::Navigation() {
    StageSelectScene::setTrainingLineMaker([]() -> LineMapLayer* { return TutorialStageLayer::create(); });
}

bool Navigation::showReplay(const std::optional<RoundRecord>& record, const char* title, std::string problem) {
    // The record is tested first, so an empty one is never dereferenced and goes straight to the
    // log.
    if (record && replaceWith(ReplayRound::createScene(*record, title, problem))) return true;
    log("replay: %s", problem.c_str());
    return false;
}

// Ordinary and training rounds both come through here, and a failure of either is logged with
// GameScene's last error.
bool Navigation::showRound(Scene* round) {
    if (replaceWith(round)) return true;
    log("the round could not be built: %s", GameScene::lastError().c_str());
    return false;
}
