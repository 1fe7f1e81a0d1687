/*
 * Follows the moves of the rounds GameScene runs, feeds them to a recorder and writes each
 * finished record to the file. A Start move sets due_, and tick then watches the running scene for
 * the time-up. write clears due_ first, so a round is tried once, whether or not its record could
 * be written.
 */
#include "host/desktop/RoundRecording.h"

#include <fstream>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/play/RoundRecordText.h"
#include "game/round/GameScene.h"

using namespace engine;

RoundRecording::RoundRecording(std::string file) : file_(std::move(file)), recorder_(ComboTable::shared()) {
    GameScene::setMoveObserver([this](const Round& round, const RoundMove& move) { noteMove(round, move); });
}

RoundRecording::~RoundRecording() {
    // The observer holds this object's address, so it must be gone before the object is.
    GameScene::setMoveObserver(nullptr);
    if (!wroteOne_) log("record: no round came to its time-up, so %s was not written", file_.c_str());
}

void RoundRecording::noteMove(const Round& round, const RoundMove& move) {
    recorder_.noteMove(round, move);
    if (move.kind == RoundMove::Kind::Start) due_ = true;
}

// The round's time-up is seen on the frame it comes, while its scene still runs.
void RoundRecording::tick() {
    if (!due_) return;
    Scene* scene = Director::getInstance()->getRunningScene();
    const auto* round = scene ? dynamic_cast<const GameScene*>(scene->getTopLayer()) : nullptr;
    if (round && round->play().isTimeUp()) write(round->play());
}

void RoundRecording::write(const Round& round) {
    due_ = false;
    std::string problem;
    const auto record = recorder_.finished(round, problem);
    if (!record) {
        log("record: %s", problem.c_str());
        return;
    }
    std::ofstream out(file_, std::ios::binary | std::ios::trunc);
    out << RoundRecordText::write(*record);
    out.close();
    // Checked after close, so a failure to flush the last buffered bytes counts too, as does a
    // file that never opened.
    if (!out) {
        log("record: cannot write %s", file_.c_str());
        ok_ = false;
        return;
    }
    wroteOne_ = true;
    log("record: the round went to %s", file_.c_str());
}
