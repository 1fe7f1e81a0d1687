#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/play/RoundRecord.h"
#include "game/session/SceneRouter.h"

namespace engine {
class Scene;
}

// The game's router: builds the scene behind each destination and replaces the running
// one with it. A screen whose shipped files are still on their way shows once they land,
// the running one staying meanwhile; the destination asked for last is the one shown.
class Navigation : public SceneRouter {
public:
    static constexpr float SPLASH_FADE_SECONDS = 0.5f;

    // Makes the one instance the router of the process; `leave` ends the game.
    static void install(std::function<void()> leave = {});
    // Also hands the menus the training line's map, which lives above them.
    Navigation();
    bool show(Destination destination) override;

private:
    bool showNow(Destination destination);
    // False, and the running scene stays, when there is no scene to show.
    static bool replaceWith(engine::Scene* scene);
    static bool showRound(engine::Scene* round);
    // False, with the reason in the log, when there is no record or it does not replay.
    static bool showReplay(const std::optional<RoundRecord>& record, const char* title, std::string problem);

    unsigned asked_ = 0;  // destinations asked for so far: a held one shows only if still the last
};
