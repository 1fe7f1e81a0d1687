/*
 * Polls once a frame for a failed save and keeps it in one shared slot until OK empties it; the
 * window is built from that slot on whichever scene is running.
 */
#include "game/app/SaveNotice.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "game/progress/DataManager.h"
#include "game/ui/NoticeWindow.h"

using namespace engine;

void SaveNotice::watch() {
    due().reset();
    Director::getInstance()->getScheduler()->scheduleUpdate(
        &due(), [](float) { frame(); }, false);
}

std::vector<std::string> SaveNotice::linesFor(const SaveFault& fault) {
    std::vector<std::string> lines{TITLE};
    if (std::string reason = fault.reasonForPlayer(); !reason.empty()) lines.push_back(std::move(reason));
    return lines;
}

std::optional<SaveFault>& SaveNotice::due() {
    static std::optional<SaveFault> fault;
    return fault;
}

void SaveNotice::frame() {
    if (!due()) due() = DataManager::getInstance()->takeSaveNotice();
    Scene* scene = Director::getInstance()->getRunningScene();
    // The lookup by name keeps another window from opening on the same scene each frame while the
    // fault is still due.
    if (!due() || !scene || scene->getChildByName(NAME)) return;
    NoticeWindow::open(
        *scene, linesFor(*due()), [] { due().reset(); }, NAME);
}
