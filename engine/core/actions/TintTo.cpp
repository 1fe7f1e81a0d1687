/*
 * Blends the target's colour between two colours fixed at the start, channel by channel. The
 * wanted values are kept as ints because TintBy's deltas can be negative or go past a byte.
 */
#include "engine/core/actions/TintTo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

namespace {
// Rounds to the nearest value and clamps before the cast, so a result outside 0..255 does not
// wrap; 127.5 gives 128.
uint8_t channel(float value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }
}  // namespace

TintTo* TintTo::create(float duration, const Color3B& color) { return createRef<TintTo>(duration, color); }

bool TintTo::initTint(float duration, int r, int g, int b) {
    setDuration(duration);
    value_[0] = r;
    value_[1] = g;
    value_[2] = b;
    return true;
}

void TintTo::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    start_ = target->getColor();
    const int base[3] = {start_.r, start_.g, start_.b};
    const auto end = [&](int i) {
        // The end is clamped here and not while blending: 200 plus 100 ends at 255, and the tint
        // moves evenly towards that instead of reaching it early and standing still.
        return channel(static_cast<float>(absolute_ ? value_[i] : base[i] + value_[i]));
    };
    end_ = {end(0), end(1), end(2)};
}

void TintTo::update(float t) {
    const auto mix = [t](uint8_t from, uint8_t to) { return channel(std::lerp(float(from), float(to), t)); };
    target_->setColor({mix(start_.r, end_.r), mix(start_.g, end_.g), mix(start_.b, end_.b)});
}

}  // namespace engine
