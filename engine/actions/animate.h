// Shows an animation's frames on a sprite, one after the other.
#pragma once

#include <memory>

#include "engine/actions/action.h"
#include "engine/resources/sprite_frame.h"

namespace engine {

class Animate final : public ActionInterval {
public:
    static std::unique_ptr<Animate> create(Animation animation) {
        return std::unique_ptr<Animate>(new Animate(std::move(animation)));
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    explicit Animate(Animation animation) : ActionInterval(animation.duration()), animation_(std::move(animation)) {}
    Animation animation_;
    SpriteFrame original_;
    int shown_ = -1;
};

}  // namespace engine
