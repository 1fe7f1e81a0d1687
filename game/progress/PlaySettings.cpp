/*
 * Stores the player's switches as integers in UserDefault, with one shared reader and one shared
 * writer. Nothing is cached here, so each query of a stored switch sees the last value set. Full
 * screen differs: its getter asks PhoneFeatures for the present state, while the stored key holds
 * the choice for the next launch.
 */
#include "game/progress/PlaySettings.h"

#include "engine/core/UserDefault.h"
#include "engine/media/PhoneFeatures.h"

using namespace engine;

namespace {
const char* const LIFT_KEY = "liftKey";
const char* const TAP_ONLY_KEY = "tapOnlyKey";
const char* const LEFT_HANDED_KEY = "leftHandedKey";
const char* const VIBRATION_KEY = "vibrationKey";
const char* const FULLSCREEN_KEY = "fullscreenKey";

// Any nonzero integer reads as on.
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

bool PlaySettings::vibrates() { return read(VIBRATION_KEY, true); }

void PlaySettings::setVibrates(bool on) { store(VIBRATION_KEY, on); }

bool PlaySettings::fillsScreen() { return PhoneFeatures::get().fillsScreen(); }

void PlaySettings::setFillsScreen(bool on) {
    // The choice is stored whether or not the screen then follows it.
    store(FULLSCREEN_KEY, on);
    PhoneFeatures::get().fillScreen(on);
}

void PlaySettings::applyFullScreen() {
    // Only a saved "on" acts; an absent key reads as off and leaves the screen as it is.
    if (read(FULLSCREEN_KEY, false)) PhoneFeatures::get().fillScreen(true);
}
