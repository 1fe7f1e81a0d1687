#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

// The three achievement stars under the header, lit and put out as the round says. A slot
// shows a won star as its child "AchieveStar".
class StarSlots {
public:
    // The stars stand on `round`.
    explicit StarSlots(engine::Node& round);

    void showStars();
    void win(int achievement);
    void lose(int achievement);
    // Just right of the three stars, level with them: where a lost star is told.
    engine::Vec2 lostTextPosition() const;

private:
    engine::Node* slot(int achievement) const;

    engine::Node& round_;
};
