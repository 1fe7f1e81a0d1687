#include "engine/backend/web/PagePhoneFeatures.h"

#include <emscripten.h>

namespace engine {

namespace {

// The page's side, in Module.tsumekomiPhone (the browser test reads it).
// clang-format off
EM_JS(void, setUpPhonePage, (), {
    const phone = Module.tsumekomiPhone = {wantsFull: false, leaving: false, wantsAwake: false, lock: null, asking: false};
    const lockUpright = function() {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock("portrait").catch(function() {});
    };
    phone.fill = function() {
        if (!phone.wantsFull || document.fullscreenElement || !document.fullscreenEnabled) return;
        document.documentElement.requestFullscreen({navigationUI: "hide"}).catch(function() {});
    };
    document.addEventListener("fullscreenchange", function() {
        if (document.fullscreenElement) {
            lockUpright();
            return;
        }
        // Left the browser's way (Esc, back): the page does not take the screen back by itself.
        if (!phone.leaving) phone.wantsFull = false;
        phone.leaving = false;
    });
    for (const type of ["touchend", "pointerup", "click", "keydown"]) {
        document.addEventListener(type, phone.fill, {capture: true, passive: true});
    }
    // The installed app stands upright too (its manifest says so; this holds where a browser
    // lets a standalone window lock).
    if (matchMedia("(display-mode: standalone)").matches) lockUpright();

    phone.sleep = function() {
        const lock = phone.lock;
        phone.lock = null;
        if (lock) lock.release().catch(function() {});
    };
    phone.wake = function() {
        if (!phone.wantsAwake || phone.lock || phone.asking || document.hidden || !navigator.wakeLock) return;
        phone.asking = true;
        navigator.wakeLock.request("screen").then(function(lock) {
            phone.asking = false;
            phone.lock = lock;
            lock.addEventListener("release", function() {
                if (phone.lock === lock) phone.lock = null;
            });
            if (!phone.wantsAwake) phone.sleep();  // let go while it was on its way
        }, function() {
            phone.asking = false;
        });
    };
    // Hidden, the browser lets go of the lock itself; back, the game may pause first.
    document.addEventListener("visibilitychange", function() {
        if (document.hidden) {
            phone.sleep();
        } else {
            setTimeout(phone.wake, 0);
        }
    });
});

EM_JS(bool, pageCanVibrate, (), { return typeof navigator.vibrate === "function"; });
EM_JS(void, pageVibrate, (int milliseconds), {
    if (typeof navigator.vibrate === "function") navigator.vibrate(milliseconds);
});
EM_JS(void, pageKeepAwake, (bool awake), {
    const phone = Module.tsumekomiPhone;
    phone.wantsAwake = awake;
    if (awake) {
        phone.wake();
    } else {
        phone.sleep();
    }
});
EM_JS(bool, pageCanFillScreen, (), { return document.fullscreenEnabled === true; });
EM_JS(void, pageFillScreen, (bool on), {
    const phone = Module.tsumekomiPhone;
    phone.wantsFull = on;
    if (on) {
        phone.fill();
    } else if (document.fullscreenElement) {
        phone.leaving = true;
        document.exitFullscreen().catch(function(){});
    }
});
EM_JS(bool, pageFillsScreen, (), { return Module.tsumekomiPhone.wantsFull; });
// clang-format on

}  // namespace

PagePhoneFeatures::PagePhoneFeatures() { setUpPhonePage(); }

bool PagePhoneFeatures::canVibrate() const { return pageCanVibrate(); }

void PagePhoneFeatures::vibrate(int milliseconds) { pageVibrate(milliseconds); }

void PagePhoneFeatures::keepAwake(bool awake) { pageKeepAwake(awake); }

bool PagePhoneFeatures::canFillScreen() const { return pageCanFillScreen(); }

void PagePhoneFeatures::fillScreen(bool on) { pageFillScreen(on); }

bool PagePhoneFeatures::fillsScreen() const { return pageFillsScreen(); }

}  // namespace engine
