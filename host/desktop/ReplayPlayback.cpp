/*
 * Loads a recorded round, builds the scene that plays it back and compares the round line it ends
 * in with the recorded one. open comes first, then createScene; from then on tick looks at the
 * running scene until the round's time is up, and reports once. Failures before the playback go to
 * stderr through refuse and come back as nullptr.
 */
#include "host/desktop/ReplayPlayback.h"

#include <cstdio>

#include "engine/core/Director.h"
#include "game/play/ReplayVerdict.h"
#include "game/play/RoundRecordFile.h"
#include "game/play/RoundSummary.h"
#include "game/replay/ReplayRound.h"
#include "game/session/StageManager.h"

using namespace engine;

namespace {
void refuse(const std::string& file, const std::string& reason) {
    std::fprintf(stderr, "tsumekomi: %s: %s (%s)\n", file.c_str(), ReplayVerdict::REFUSED_TEXT, reason.c_str());
}
}  // namespace

std::unique_ptr<ReplayPlayback> ReplayPlayback::open(const std::string& file, Ended ended) {
    std::string error;
    std::optional<RoundRecord> record = RoundRecordFile::load(file, error);
    if (!record) {
        refuse(file, error);
        return nullptr;
    }
    return std::make_unique<ReplayPlayback>(file, std::move(*record), std::move(ended));
}

ReplayPlayback::ReplayPlayback(std::string file, RoundRecord record, Ended ended)
    : file_(std::move(file)), record_(std::move(record)), ended_(std::move(ended)) {}

Scene* ReplayPlayback::createScene() const {
    StageManager* stages = StageManager::getInstance();
    stages->setArea(record_.line);
    stages->setStage(record_.station);
    std::string problem;
    Scene* scene = ReplayRound::createScene(record_, "リプレイ", problem);
    if (!scene) refuse(file_, problem);
    return scene;
}

void ReplayPlayback::tick() {
    if (done_) return;
    Scene* scene = Director::getInstance()->getRunningScene();
    const auto* replay = scene ? dynamic_cast<const ReplayRound*>(scene->getTopLayer()) : nullptr;
    // While no scene runs, or its top layer is no ReplayRound, this just waits for a later frame.
    if (!replay || !replay->play().isTimeUp()) return;
    // Set before ended_ is called, as tick goes on being called after the report.
    done_ = true;
    const std::string line = RoundSummary::line(replay->play());
    if (line != record_.summary) std::fprintf(stderr, "replay: the recording ends in \"%s\"\n", record_.summary.c_str());
    ended_(line, line == record_.summary ? 0 : 1);
}
