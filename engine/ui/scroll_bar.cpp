/*
 * Draws the scroll bar from the parent scroll view's present sizes and percentage, worked out anew
 * at each draw, so there is no state to keep in step.
 */
#include "engine/ui/scroll_bar.h"

#include <algorithm>
#include <array>

#include "engine/render/canvas.h"
#include "engine/ui/scroll_view.h"

namespace engine::ui {

ScrollBar* ScrollBar::create() { return createAutoreleased<ScrollBar>(); }

Rect ScrollBar::barRect() const {
    const auto* view = dynamic_cast<const ScrollView*>(getParent());
    if (view == nullptr) return {};
    const Size viewSize = view->getContentSize();
    const float inner = view->getInnerContainerSize().height;
    if (inner <= viewSize.height || viewSize.height <= 0) return {};
    // A view 200 high over content 800 high gives a bar of 50 and a travel of 150. At 25 percent
    // its lower edge is at 150 * 0.75 = 112.5.
    const float length = std::max(kMinLength, viewSize.height * viewSize.height / inner);
    const float travel = std::max(0.0f, viewSize.height - length);
    // An elastic pull takes the percentage below 0 or above 100; the clamp keeps the bar inside
    // the view.
    const float shown = std::clamp(view->getScrolledPercentVertical() / 100, 0.0f, 1.0f);
    return Rect{viewSize.width - kWidth - kMargin, travel * (1 - shown), kWidth, std::min(length, viewSize.height)};
}

void ScrollBar::draw(Canvas& canvas, const AffineTransform& world) const {
    const Rect bar = barRect();
    if (bar.size.height <= 0) return;
    std::array<Vertex, 6> quad;
    const AffineTransform at = world.after(AffineTransform::translation(bar.minX(), bar.minY()));
    appendQuad(quad, at, bar.size, Rect{0, 0, 1, 1},
               Color4B{80, 80, 80, static_cast<std::uint8_t>(getOpacity() * 0.6f)});
    canvas.drawTriangles(TextureRef{}, quad, BlendMode::Alpha);
}

}  // namespace engine::ui
