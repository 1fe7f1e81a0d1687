#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Touch.h"

namespace engine {

// What a script (or a test) does to a running game, as a person and the phone would.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // The one touch, at design points.
    virtual void touchDown(Vec2 at, Touch::Kind kind) = 0;
    virtual void touchMove(Vec2 at) = 0;
    virtual void touchUp(Vec2 at) = 0;
    virtual void pressBack() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    // NAME.png / NAME.json in the output folder.
    virtual bool saveShot(const std::string& name) = 0;
    virtual bool saveDump(const std::string& name) = 0;
};

}  // namespace engine
