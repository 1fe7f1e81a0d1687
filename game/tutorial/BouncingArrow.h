#pragma once

#include "engine/nodes/Sprite.h"

// The tutorial's pointer: an arrow hopping for ever beside what it points at, never on it.
class BouncingArrow {
public:
    static constexpr const char* NAME = "Arrow";
    // Where the arrow stands by its target, and the way it points: down at the target from
    // above, up (from above: the way a drag goes on; from below: at the target), or right at
    // it from its left.
    enum class Side { ABOVE, BELOW, LEFT };
    enum class Way { DOWN, UP, RIGHT };
    static constexpr float GAP = 6, HOP = 10;

    static engine::Sprite* create();
    // An arrow added to `parent` beside `target`, whose box is taken into the parent's space.
    static engine::Sprite* beside(engine::Node& parent, const engine::Node& target, Side side, Way way,
                                  int z = 0, int tag = -1);
    // The same beside a box in `parent`'s space, the arrow drawn at `scale`.
    static engine::Sprite* beside(engine::Node& parent, const engine::Rect& box, Side side, Way way,
                                  float scale, int z = 0, int tag = -1);
    // `target`'s bounding box in `parent`'s space.
    static engine::Rect boxIn(const engine::Node& parent, const engine::Node& target);
};
