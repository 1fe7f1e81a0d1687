/*
 * Clears the bought items' flags and cost before the router is asked for the round.
 */
#include "game/round/RoundRetry.h"

#include "game/progress/AudioManager.h"
#include "game/session/SceneRouter.h"
#include "game/session/StageManager.h"

void RoundRetry::start() {
    AudioManager::getInstance()->clickSe();
    StageManager::getInstance()->resetData();
    SceneRouter::go(Destination::ROUND);
}
