// Shows part of a sprite's picture by a percentage: a bar that grows from a
// midpoint, or a radial sweep. The timer keeps the sprite (it is not a child)
// and takes its content size; the sprite's colour and opacity, times the
// timer's opacity, tint the picture.
//
// Bad input: no sprite gives an empty 0 x 0 timer that draws nothing; the
// percentage is clamped to 0..100 and NaN counts as 0; midpoint and change
// rate parts are clamped to 0..1 and NaN counts as 0.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static ProgressTimer* create(Sprite* sprite);
    ProgressTimer();
    const char* typeName() const override { return "ProgressTimer"; }

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }
    void setType(Type type) {
        type_ = type;
        drawChanged();
    }
    Type getType() const { return type_; }
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate);
    Vec2 getBarChangeRate() const { return changeRate_; }
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    void draw(Canvas& canvas, const AffineTransform& world) const override;

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1, 1};
    float percentage_ = 0;
};

}  // namespace engine
