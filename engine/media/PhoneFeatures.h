#pragma once

#include <memory>

namespace engine {

// What a phone offers a game beside pictures and sound: a short buzz, the screen kept
// awake, the whole screen held upright. The platform installs its own; the one in place
// by default (the desktop's window, headless runs) has none of them and does nothing.
class PhoneFeatures {
public:
    static PhoneFeatures& get();
    // nullptr puts back the one with no features.
    static void install(std::unique_ptr<PhoneFeatures> features);

    virtual ~PhoneFeatures() = default;

    virtual bool canVibrate() const { return false; }
    virtual void vibrate(int /*milliseconds*/) {}
    // While awake the screen does not dim; a phone drops it on a trip away by itself.
    virtual void keepAwake(bool /*awake*/) {}

    virtual bool canFillScreen() const { return false; }
    // On: the whole screen, upright, as soon as the browser lets a page take it (within a
    // player's gesture); off: back to the page's window.
    virtual void fillScreen(bool /*on*/) {}
    // Filling it, or about to at the next gesture; false once the player left it the
    // browser's own way.
    virtual bool fillsScreen() const { return false; }
};

}  // namespace engine
