#pragma once

#include "engine/media/PhoneFeatures.h"

namespace engine {

// The phone's features as a web page has them: navigator.vibrate, a screen Wake Lock, and
// the Fullscreen API with the orientation locked upright in it. The page takes the whole
// screen within a player's gesture (the one that switched it on, else the next), gives the
// wake lock back while hidden and asks again on its return while the game still wants it.
class PagePhoneFeatures : public PhoneFeatures {
public:
    PagePhoneFeatures();

    bool canVibrate() const override;
    void vibrate(int milliseconds) override;
    void keepAwake(bool awake) override;
    bool canFillScreen() const override;
    void fillScreen(bool on) override;
    bool fillsScreen() const override;
};

}  // namespace engine
