#include "game/progress/PlaySettings.h"

#include "engine/core/UserDefault.h"

using namespace engine;

namespace {
const char* const LIFT_KEY = "liftKey";
const char* const TAP_ONLY_KEY = "tapOnlyKey";
const char* const LEFT_HANDED_KEY = "leftHandedKey";

bool read(const char* key, bool byDefault) {
    return UserDefault::getInstance()->getIntegerForKey(key, byDefault ? 1 : 0) != 0;
}

void store(const char* key, bool on) {
    UserDefault* settings = UserDefault::getInstance();
    settings->setIntegerForKey(key, on ? 1 : 0);
    settings->flush();
}
}  // namespace

bool PlaySettings::liftsForFinger() { return read(LIFT_KEY, true); }

void PlaySettings::setLiftsForFinger(bool on) { store(LIFT_KEY, on); }

bool PlaySettings::tapOnly() { return read(TAP_ONLY_KEY, false); }

void PlaySettings::setTapOnly(bool on) { store(TAP_ONLY_KEY, on); }

bool PlaySettings::leftHanded() { return read(LEFT_HANDED_KEY, false); }

void PlaySettings::setLeftHanded(bool on) { store(LEFT_HANDED_KEY, on); }
