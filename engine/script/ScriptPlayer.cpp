/*
 * Spreads a script's commands over frames. beforeFrame runs commands back to back while no frames
 * are owed, execute forwards each to the host and says how many frames it costs, and beforeFrame
 * then pays off one per call.
 */
#include "engine/script/ScriptPlayer.h"

#include <cmath>

#include "engine/core/Director.h"

namespace engine {

ScriptPlayer::ScriptPlayer(Script script, ScriptHost& host) : script_(std::move(script)), host_(host) {}

bool ScriptPlayer::beforeFrame() {
    while (framesLeft_ == 0) {
        // The up of a tap goes before the next command, once the tap's single frame has passed.
        if (pendingUp_) {
            pendingUp_ = false;
            host_.touchUp(upAt_);
        } else if (next_ < script_.commands().size()) {
            framesLeft_ = execute(script_.commands()[next_++]);
        } else {
            return false;
        }
    }
    --framesLeft_;  // the coming frame is one of them
    return true;
}

long ScriptPlayer::execute(const Script::Command& command) {
    using Kind = Script::Command::Kind;
    switch (command.kind) {
        case Kind::Wait:
            // At an interval of 1/60, 0.5 seconds give 30 frames; a wait that rounds to 0 lets the
            // next command run before the same frame.
            return std::lround(command.seconds / Director::getInstance()->getAnimationInterval());
        case Kind::Down:
            host_.touchDown(command.point, command.touch);
            break;
        case Kind::Move:
            host_.touchMove(command.point);
            break;
        case Kind::Up:
            host_.touchUp(command.point);
            break;
        case Kind::Tap:
            host_.touchDown(command.point, Touch::Kind::Mouse);
            pendingUp_ = true;
            upAt_ = command.point;
            return 1;
        case Kind::Back:
            host_.pressBack();
            break;
        case Kind::Background:
            host_.enterBackground();
            break;
        case Kind::Foreground:
            host_.enterForeground();
            break;
        case Kind::Shot:
            // The save stands left of && so that it is still tried after an earlier failure.
            ok_ = host_.saveShot(command.name) && ok_;
            break;
        case Kind::Dump:
            ok_ = host_.saveDump(command.name) && ok_;
            break;
    }
    return 0;
}

}  // namespace engine
