#pragma once

namespace engine {
class Node;
}

// The passengers of the title: three in the car behind the doors, seven on the platform,
// each fading in as it is added, and the four that then keep moving.
class TitlePassengers {
public:
    static constexpr float FADE_SECONDS = 0.4f;

    // Adds them to the car's picture and the platform stand.
    static void show(engine::Node& car, engine::Node& stand);
    // Starts the motions, repeated for ever: the shaker shakes, the pelican walks the
    // platform, the schoolgirl hops, the children jostle.
    static void move(engine::Node& car, engine::Node& stand);
};
