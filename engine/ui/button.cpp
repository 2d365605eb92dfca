/*
 * Turns a touch into a button press and draws the picture that fits the current state. A touch
 * accepted in onTouchBegan sets tracking_, and the later handlers ignore a touch that arrives
 * without it. tracking_ and isPressed() are separate on purpose: a scroll view can end the press
 * while the button still holds the touch and passes its moves on. In each touch handler the
 * enclosing scroll view is told first and the button's own callback runs last.
 */
#include "engine/ui/button.h"

#include <array>

#include "engine/render/canvas.h"
#include "engine/resources/texture_cache.h"
#include "engine/ui/scroll_view.h"

namespace engine::ui {

Button* Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    Button* button = createAutoreleased<Button>();
    if (button) button->loadTextures(normal, pressed, disabled);
    return button;
}

Button::Button() { setAnchorPoint({0.5f, 0.5f}); }

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    normal_ = PictureHandle(normal);
    pressed_ = PictureHandle(pressed);
    disabled_ = PictureHandle(disabled);
    setContentSize(normal_.size().value_or(Size{}));
    drawChanged();
}

// Disabled goes before pressed, and an empty picture falls through to the next choice, so a button
// with only a normal picture shows that one in each state.
const PictureHandle& Button::shownPicture() const {
    if (!isEnabled() && !disabled_.empty()) return disabled_;
    if (isHighlighted() && !pressed_.empty()) return pressed_;
    return normal_;
}

void Button::draw(Canvas& canvas, const AffineTransform& world) const {
    const Size size = getContentSize();
    const PictureHandle& picture = shownPicture();
    if (picture.empty() || size.width <= 0 || size.height <= 0) return;
    if (!picture.size()) return;
    const Color3B c = getColor();
    std::array<Vertex, 6> quad;
    // Every picture fills the button's box, so pressing never moves its edges.
    appendQuad(quad, world, size, Rect{0, 0, 1, 1}, Color4B{c.r, c.g, c.b, getOpacity()});
    canvas.drawTriangles(TextureRef::ofPicture(picture.id()), quad, BlendMode::Alpha);
}

bool Button::onTouchBegan(Touch& touch) {
    if (!isEnabled() || !hitTest(touch.getLocation())) return false;
    tracking_ = true;
    setPressed(true);
    setHighlighted(true);
    // Looked up once and held until endHold, so the view that heard of the start also hears of the
    // end, even if the button gets another parent meanwhile.
    scrollView_ = enclosingScrollView(*this);
    if (scrollView_) scrollView_->childTouchBegan(*this, touch);
    reportTouch(TouchEventType::BEGAN);
    return true;
}

void Button::onTouchMoved(Touch& touch) {
    if (!tracking_) return;
    // The scroll view first: a drag cancels the press before any MOVED.
    if (scrollView_) scrollView_->childTouchMoved(touch);
    // The view may just have called cancelPress. CANCELED is then already out, and tracking_ stays
    // set so that the view keeps getting the moves.
    if (!isPressed()) return;
    setHighlighted(hitTest(touch.getLocation()));
    reportTouch(TouchEventType::MOVED);
}

void Button::onTouchEnded(Touch& touch) {
    if (!tracking_) return;
    if (scrollView_) scrollView_->childTouchEnded(touch);
    // Read after the view has seen the release, which may itself cancel the press, and before
    // endHold clears the flag.
    const bool pressed = isPressed();
    const bool inside = hitTest(touch.getLocation());
    endHold();
    if (pressed) reportTouch(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Button::onTouchCancelled(Touch&) {
    if (!tracking_) return;
    if (scrollView_) scrollView_->childTouchCancelled();
    const bool pressed = isPressed();
    endHold();
    if (pressed) reportTouch(TouchEventType::CANCELED);
}

// Leaving the scene mid-touch ends the press quietly: callbacks must not run
// while the tree is being taken apart.
void Button::onExit() {
    if (tracking_) {
        if (scrollView_) scrollView_->childTouchCancelled();
        endHold();
    }
    Widget::onExit();
}

void Button::endHold() {
    tracking_ = false;
    setPressed(false);
    setHighlighted(false);
    scrollView_ = nullptr;
}

}  // namespace engine::ui
