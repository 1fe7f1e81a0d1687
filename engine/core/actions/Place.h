#pragma once

#include "engine/core/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

// Puts its target at `position` at once.
class Place : public Action {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    void update(float t) override;

private:
    Vec2 position_;
};

}  // namespace engine
