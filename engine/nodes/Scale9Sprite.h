#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/media/SpriteFrame.h"
#include "engine/media/Texture.h"

namespace engine {

// A nine-slice picture: a source rectangle cut by its inner rectangle into corners,
// edges and a centre. At any content size the corners keep their size, the edges stretch
// along their side and the centre both ways; a size smaller than two corners shrinks
// the corners to fit. Draws nine QuadCommands (fewer when pieces are empty).
class Scale9Sprite : public Node {
public:
    // `rect`: texels of the picture, origin at its top left (zero: the whole picture).
    // `capInsets`: the inner rectangle within `rect`, same orientation (zero: the middle
    // third each way).
    static Scale9Sprite* create(const std::string& file, const Rect& rect = Rect(), const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect());
    bool init(const std::string& file, const Rect& rect, const Rect& capInsets);
    bool init(SpriteFrame* frame, const Rect& capInsets);

    const char* getClassName() const override { return "Scale9Sprite"; }
    // "picture": the file or frame name.
    void addDumpProperties(ValueMap& properties) const override;

    void setPreferredSize(const Size& size) { setContentSize(size); }
    void setCapInsets(const Rect& capInsets);
    Texture* getTexture() const { return texture_.get(); }

    void draw(const DrawContext& context) override;

private:
    bool show(Texture* texture, const Rect& rect, const Rect& capInsets, const std::string& picture);

    RefPtr<Texture> texture_;
    Rect rect_;
    Rect capInsets_;
    std::string picture_;
};

}  // namespace engine
