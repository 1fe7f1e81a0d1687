/*
 * Shows one picture as a single quad and keeps track of whether that picture could be found. The
 * picture setters drop or replace the frame, look the picture up in a cache where they are given a
 * name, and end in showTexture or showMissing, which set texture, name, missing flag, rectangle
 * and content size together. draw only reads that state and sends one command to the renderer.
 */
#include "engine/nodes/Sprite.h"

#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"

namespace engine {

namespace {
Rect wholeTexture(const Texture* texture) { return {Vec2(), texture->getContentSize()}; }
}  // namespace

Sprite* Sprite::create() { return createRef<Sprite>(); }
Sprite* Sprite::create(const std::string& file) { return createRef<Sprite>(file); }
Sprite* Sprite::create(const std::string& file, const Rect& rect) { return createRef<Sprite>(file, rect); }
Sprite* Sprite::createWithTexture(Texture* texture) { return createRef<Sprite>(texture); }
Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return createRef<Sprite>(texture, rect);
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) { return createRef<Sprite>(frame); }

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(name);
    return sprite;
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

// Returns true even when the file cannot be loaded: the sprite then exists, marked missing, and
// draws nothing.
bool Sprite::init(const std::string& file) {
    init();
    setTexture(file);
    return true;
}

bool Sprite::init(const std::string& file, const Rect& rect) {
    init(file);
    // After a failed load the rectangle is skipped, so a missing picture keeps an empty rectangle
    // and a zero content size.
    if (texture_) setTextureRect(rect);
    return true;
}

bool Sprite::init(Texture* texture) {
    init();
    setTexture(texture);
    return true;
}

bool Sprite::init(Texture* texture, const Rect& rect) {
    init(texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    init();
    setSpriteFrame(frame);
    return true;
}

void Sprite::addDumpProperties(ValueMap& properties) const {
    if (!picture_.empty()) properties["picture"] = picture_;
}

void Sprite::setTexture(const std::string& file) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    frame_ = nullptr;
    if (texture) {
        showTexture(texture, wholeTexture(texture), file);
    } else {
        showMissing(file);
    }
}

void Sprite::setTexture(Texture* texture) {
    frame_ = nullptr;
    // A texture handed in has no known name, so the dump gets no "picture" key. With nullptr the
    // sprite is blank, not missing, and shows nothing until setTextureRect gives it a size.
    showTexture(texture, texture ? wholeTexture(texture) : Rect(), "");
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (frame) {
        setSpriteFrame(frame);
    } else {
        frame_ = nullptr;
        showMissing(name);
    }
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        // Unlike a null texture, a null frame counts as missing, so giving the sprite a size
        // afterwards does not make it draw.
        frame_ = nullptr;
        showMissing("");
        return;
    }
    frame_ = frame;
    showTexture(frame->getTexture(), frame->getRect(), frame->getName());
}

void Sprite::showTexture(Texture* texture, const Rect& rect, const std::string& picture) {
    texture_ = texture;
    picture_ = picture;
    missing_ = false;
    setTextureRect(rect);
}

void Sprite::showMissing(const std::string& picture) {
    texture_ = nullptr;
    picture_ = picture;
    missing_ = true;
    setTextureRect({});
}

void Sprite::draw(const DrawContext& context) {
    const Size& size = getContentSize();
    if (missing_ || size.width <= 0 || size.height <= 0) return;
    QuadCommand quad;
    quad.texture = texture_.get();
    // Source and drawn size are separate: setting another content size after the rectangle
    // stretches the same texels.
    quad.source = rect_;
    quad.size = size;
    quad.transform = context.transform;
    quad.color = Color4B(context.color, context.opacity);
    quad.blend = blend_;
    quad.flipX = isFlippedX();
    quad.flipY = isFlippedY();
    quad.gray = gray_;
    context.renderer.drawQuad(quad);
}

}  // namespace engine
