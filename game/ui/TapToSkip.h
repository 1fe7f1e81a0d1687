#pragma once

#include <functional>

namespace engine {
class Node;
}

// A tap anywhere on a screen that cuts its wait short: the first one runs `skip`, later
// ones do nothing. Touches claimed by anything above the screen never reach it.
struct TapToSkip {
    static void addTo(engine::Node& screen, std::function<void()> skip);
};
