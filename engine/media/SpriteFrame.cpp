/*
 * Makes sprite frames, each holding a texture, a rectangle and a name.
 */
#include "engine/media/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, const std::string& name) {
    return createRef<SpriteFrame>(texture, rect, name);
}

bool SpriteFrame::init(Texture* texture, const Rect& rect, const std::string& name) {
    // Refused before any field is set.
    if (!texture) return false;
    texture_ = texture;
    rect_ = rect;
    name_ = name;
    return true;
}

}  // namespace engine
