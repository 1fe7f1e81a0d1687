#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

// The two counters under the header: standing combos and full cars.
class PlayCounters {
public:
    // The counters stand on `round`, under its header.
    explicit PlayCounters(engine::Node& round);

    void showPlayData();
    void setCombos(int count);
    void setFullCars(int count);
    // Just under the full-car counter, where its bonus is told.
    engine::Vec2 fullCarsTextPosition() const;

private:
    engine::Node& round_;
};
