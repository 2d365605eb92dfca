// The dress-up scene's shared space. Everything the girl wears is drawn in
// "girl space": the pixels of her own picture (340 x 640, placed by the game
// at kGirlPlace), where her Figure stands. A worn picture maps girl space
// into itself through the place the game gives it (dressup_layout.h), so an
// item drawn once sits on her in the game, in its thumbnail (the same
// drawing fitted small) and on the check sheet.
#pragma once

#include "activities/dressup/dressup_layout.h"
#include "assets/tools/art/canvas.h"
#include "assets/tools/art/girl.h"
#include "assets/tools/art/paint.h"

namespace assets::art::dressing {

// The girl's own picture, placed in design points.
constexpr Placement kGirlPicture{dressup::kGirlPlace.x, dressup::kGirlPlace.y, 340, 640};

// Where the game shows a picture of this size at a design place.
constexpr Placement placed(dressup::Vec2 place, double w, double h) { return {place.x, place.y, w, h}; }

// Sets up the context so that girl-space points land in a picture placed at `picture`.
void fromGirlSpace(cairo_t* cr, const Placement& picture);

// Her figure, pose, look and face in girl space: the feet under the shoes'
// place, the eyes at the goggles' place, the left hand (the picture's left)
// held out where the bag hangs.
Figure girlFigure();
Pose girlPose();
GirlLook girlLook();
Face girlFace();
// The outline widths of things she wears, by size.
double clothLine();

// The body's landmarks that clothes follow (girl space, y down).
struct Body {
    double x;          // her middle
    double neckY;      // the neckline's lowest point
    double shoulderY;  // top of the shoulders
    double shoulderHalf;
    double chestHalf;  // the bodice under the arms
    double waistY;
    double waistHalf;
    double hipY;  // the bottom of her shorts
    double hemY;  // the lowest a skirt may reach (the dress picture's bottom, less its outline)
};
Body body();

// The girl's own pictures: her body in underclothes, and her shadow.
void drawDressupGirl(cairo_t* cr);
void drawDressupShadow(cairo_t* cr);

// Each item, painted in girl space. Painting the result draws the item at
// the place it is worn. Worn, open shoes show her bare feet in them; on
// their own (a thumbnail, an icon) they are just the shoes.
enum class Shown { Worn, Alone };
Painting hat(int item);
Painting dress(int item);
Painting goggles(int item);
Painting bag(int item);
// Drawn over the bag where it hangs: her fingers round its handle.
Painting bagGrip();
Painting shoes(int item, Shown shown = Shown::Worn);
Painting necklace();
// Any category's item (dressup::kHat .. kShoes).
Painting item(int category, int item, Shown shown = Shown::Worn);

}  // namespace assets::art::dressing
