#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

// The car's two doors drawn on the round: they open as the countdown ends, close and open
// again for every car change, and close for the result wherever they stand.
class CarDoors {
public:
    // The action a door change runs under, so that time-up can tell a door still moving.
    static constexpr int ACTION_TAG = 1000;

    // The doors stand on `round`; each travels `travel` points to open.
    CarDoors(engine::Node& round, float travel);

    // Both doors closed, meeting at `at` (their top edge), in the two pictures.
    void showDoor(const std::string& leftPicture, const std::string& rightPicture, const engine::Vec2& at);
    // The countdown's opening; `opened` runs once the doors are apart.
    void openForStart(std::function<void()> opened);
    void closeDoorNextTrain();
    void openDoor();
    // A second after time-up the doors meet at `centreX`; `closed` runs 0.2 s after.
    void closeDoorForResult(float centreX, std::function<void()> closed);

private:
    void move(engine::Node& door, float dx, bool withSound);

    engine::Node& round_;
    float travel_;
};
