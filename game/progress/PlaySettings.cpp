#include "game/progress/PlaySettings.h"

#include "engine/core/UserDefault.h"

using namespace engine;

namespace {
const char* const LIFT_KEY = "liftKey";

void store(const char* key, bool on) {
    UserDefault* settings = UserDefault::getInstance();
    settings->setIntegerForKey(key, on ? 1 : 0);
    settings->flush();
}
}  // namespace

bool PlaySettings::liftsForFinger() { return UserDefault::getInstance()->getIntegerForKey(LIFT_KEY, 1) != 0; }

void PlaySettings::setLiftsForFinger(bool on) { store(LIFT_KEY, on); }
