/*
 * Pays for a picture whole or not at all; one that exactly uses up the rest still passes.
 */
#include "game/platform/PixelBudget.h"

bool PixelBudget::spend(int64_t pixels) {
    if (pixels > left_) return false;
    left_ -= pixels;
    return true;
}
