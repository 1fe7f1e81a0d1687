#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/media/Texture.h"

namespace engine {

// A rectangle of a texture that a sprite shows. Our packer neither trims nor rotates
// frames, so the rectangle is the whole picture: the frame's size is its rect's size.
class SpriteFrame : public Ref {
public:
    // `rect` in texels, origin at the top left of the texture. `name` is what tree dumps
    // show for sprites made from this frame ("" for frames made by hand).
    static SpriteFrame* create(Texture* texture, const Rect& rect, const std::string& name = "");
    bool init(Texture* texture, const Rect& rect, const std::string& name);

    Texture* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    const std::string& getName() const { return name_; }

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    std::string name_;
};

}  // namespace engine
