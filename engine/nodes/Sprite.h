#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/media/SpriteFrame.h"
#include "engine/media/Texture.h"

namespace engine {

// A picture: a whole texture, a rectangle of one, or a named sprite frame. A blank
// sprite given a texture rectangle is a solid white quad of that size, tinted by its
// colour. A sprite whose picture is missing draws nothing (the loader logs why).
// Anchor (0.5, 0.5); content size = the picture's size; draws one QuadCommand.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool init(const std::string& file);
    bool init(const std::string& file, const Rect& rect);
    bool init(Texture* texture);
    bool init(Texture* texture, const Rect& rect);
    bool init(SpriteFrame* frame);

    const char* getClassName() const override { return "Sprite"; }
    // "picture": the file or frame name the sprite shows (absent for blank sprites).
    void addDumpProperties(ValueMap& properties) const override;

    // The whole texture of that file (through the TextureCache).
    void setTexture(const std::string& file);
    // The whole texture; nullptr makes the sprite blank.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }
    // Texels of the texture (origin at its top left) or, on a blank sprite, the size of
    // the solid quad. Sets the content size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }

    void setSpriteFrame(const std::string& name);
    void setSpriteFrame(SpriteFrame* frame);
    // The frame last set, or nullptr when the picture came otherwise.
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    const std::string& getPictureName() const { return picture_; }
    bool isPictureMissing() const { return missing_; }

    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }
    // The grey look (what the game's grey shader shows).
    void setGray(bool gray) { gray_ = gray; }
    bool isGray() const { return gray_; }

    // Flipping (Node::setFlippedX/Y) mirrors the picture only, never the children.
    void draw(const DrawContext& context) override;

private:
    void showTexture(Texture* texture, const Rect& rect, const std::string& picture);
    void showMissing(const std::string& picture);

    RefPtr<Texture> texture_;
    RefPtr<SpriteFrame> frame_;
    Rect rect_;
    std::string picture_;
    bool missing_ = false;
    BlendMode blend_ = BlendMode::Normal;
    bool gray_ = false;
};

}  // namespace engine
