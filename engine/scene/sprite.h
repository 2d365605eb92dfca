// A node that shows a picture (or a rectangle of one). Its content size is the
// picture's pixel size; giving it another picture changes the size.
#pragma once

#include <string>
#include <string_view>

#include "engine/resources/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(std::string_view picture);
    static Sprite* createWithSpriteFrame(const SpriteFrame& frame);
    Sprite();

    const char* typeName() const override { return "Sprite"; }

    void setTexture(std::string_view picture);
    void setSpriteFrame(const SpriteFrame& frame);
    const SpriteFrame& getSpriteFrame() const { return frame_; }
    const std::string& getFileName() const { return frame_.picture.name(); }

    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setFlippedX(bool flip) {
        if (flip != flipX_) drawChanged();
        flipX_ = flip;
    }
    void setFlippedY(bool flip) {
        if (flip != flipY_) drawChanged();
        flipY_ = flip;
    }

    void draw(Canvas& canvas, const AffineTransform& world) const override;

private:
    SpriteFrame frame_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
