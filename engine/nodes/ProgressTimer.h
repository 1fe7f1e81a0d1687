#pragma once

#include "engine/core/Node.h"
#include "engine/nodes/Sprite.h"

namespace engine {

// Shows the part of a sprite's picture that a bar reveals. Along each axis the revealed
// extent is lerp(1, percentage / 100, change rate) of the picture, placed about the
// midpoint and kept inside the picture: midpoint (0, y) with rate (1, 0) grows from the
// left edge, (0, 0) with rate (0, 1) from the bottom up.
class ProgressTimer : public Node {
public:
    enum class Type { BAR };

    static ProgressTimer* create(Sprite* sprite);
    bool init(Sprite* sprite);

    const char* getClassName() const override { return "ProgressTimer"; }
    // "picture": the sprite's.
    void addDumpProperties(ValueMap& properties) const override;

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Fractions of the picture, (0, 0) its lower left.
    void setMidpoint(const Vec2& midpoint);
    void setBarChangeRate(const Vec2& rate);
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    Sprite* getSprite() const { return sprite_.get(); }

    // The revealed part in fractions of the picture, (0, 0) its lower left.
    Rect getRevealedRect() const;

    void draw(const DrawContext& context) override;

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::BAR;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    float percentage_ = 0;
};

}  // namespace engine
