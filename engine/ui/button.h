// A button of up to three pictures: normal, pressed (shown while the finger
// is down inside it) and disabled; any may be empty. Its content size is the
// normal picture's (0 x 0 without one, or when the picture is missing). It
// reports BEGAN when pressed, MOVED while the finger moves, and on release
// ENDED inside its box or CANCELED outside it; CANCELED also when a scroll
// view it lies in takes the touch for a drag.
#pragma once

#include <string>
#include <string_view>

#include "engine/resources/texture_cache.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class ScrollView;

class Button : public Widget {
public:
    static Button* create(std::string_view normal = "", std::string_view pressed = "", std::string_view disabled = "");
    Button();
    const char* typeName() const override { return "Button"; }

    void loadTextures(std::string_view normal, std::string_view pressed = "", std::string_view disabled = "");
    const std::string& getNormalImage() const { return normal_.name(); }
    const std::string& getPressedImage() const { return pressed_.name(); }
    const std::string& getDisabledImage() const { return disabled_.name(); }
    // The picture drawn now.
    const std::string& shownImage() const { return shownPicture().name(); }

    void draw(Canvas& canvas, const AffineTransform& world) const override;
    void onExit() override;

protected:
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

private:
    // Ends this button's hold on the touch (the press itself may be over).
    void endHold();
    const PictureHandle& shownPicture() const;

    PictureHandle normal_;
    PictureHandle pressed_;
    PictureHandle disabled_;
    bool tracking_ = false;
    RefPtr<ScrollView> scrollView_;  // told about the touch while it lasts
};

}  // namespace engine::ui
