#pragma once

// The player's switches of how a round is played, in the settings store beside the sound
// switches, each under its own key (1 on, 0 off; absent reads as the default).
class PlaySettings {
public:
    // "liftKey", on by default: a finger lifts the dragged passenger above itself.
    static bool liftsForFinger();
    static void setLiftsForFinger(bool on);
    // "tapOnlyKey", off by default: passengers are moved by taps, nothing held down.
    static bool tapOnly();
    static void setTapOnly(bool on);
    // "leftHandedKey", off by default: the platform row is laid out mirrored.
    static bool leftHanded();
    static void setLeftHanded(bool on);

    // "vibrationKey", on by default: a full car and a combo buzz, on a phone that can.
    static bool vibrates();
    static void setVibrates(bool on);
    // "fullscreenKey", off by default: the page takes the whole screen, upright, where the
    // browser lets it. What the screen does now: the player may have left it meanwhile.
    static bool fillsScreen();
    static void setFillsScreen(bool on);
    // At launch: the saved choice of the whole screen, taken at the player's first touch.
    static void applyFullScreen();
};
