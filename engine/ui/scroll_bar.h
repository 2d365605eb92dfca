// The thin bar a scroll view shows along its right edge: its length is the
// visible share of the content, its place the scrolled percentage.
#pragma once

#include "engine/scene/node.h"

namespace engine::ui {

class ScrollBar : public Node {
public:
    static constexpr float kWidth = 4;
    static constexpr float kMargin = 2;
    static constexpr float kMinLength = 16;

    static ScrollBar* create();
    // In the scroll view's space; empty when there is nothing to scroll.
    Rect barRect() const;
    void draw(Canvas& canvas, const AffineTransform& world) const override;
};

}  // namespace engine::ui
