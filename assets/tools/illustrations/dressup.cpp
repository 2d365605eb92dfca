// Dress-up: the girl's room, the girl, and every item she wears, drawn once
// in girl space (dressup.h) and shown worn, as a wardrobe thumbnail and on a
// category icon; the wardrobe panel and its page buttons.
#include "assets/tools/illustrations/dressup.h"

#include "assets/tools/art/buttons.h"
#include "assets/tools/art/materials.h"

namespace assets::art {
namespace {

using namespace dressing;

// The worn picture of a category: the item drawn where it sits on the girl.
template <int Category>
void drawWorn(const Canvas& c) {
    cairo_save(c.cr);
    fromGirlSpace(c.cr, placed(dressup::kLooks[Category].wornPlace, c.w, c.h));
    item(Category, c.number())(c.cr);
    if (Category == dressup::kBag) bagGrip()(c.cr);
    cairo_restore(c.cr);
}

// The wardrobe thumbnail: the same drawing, fitted small. squeeze=SX,SY in
// the style row names the scale the game shows the picture at, so that it
// is drawn stretched the other way and reads right in place; item=N names
// the item of a row that names one picture.
template <int Category>
void drawThumbnail(const Canvas& c) {
    const auto squeeze = c.style.numbers("squeeze");
    const double sx = squeeze.size() == 2 ? squeeze[0] : 1, sy = squeeze.size() == 2 ? squeeze[1] : 1;
    const int number = int(c.style.number("item", c.number()));
    paintFitted(c.cr, Box{0, 0, c.w, c.h}.inset(3), item(Category, number, Shown::Alone), 1, 1 / sx, 1 / sy);
}

struct WardrobePalette {
    Colour frame = rgb(0xffffff);
    Colour inside = rgb(0xf3e6ff);
    Colour insideStar = rgb(0xffffff, 0.7);
    Colour trim = rgb(0xff9cc4);
    Colour button = rgb(0xff7eb3);
    // The category icons, hat to shoes.
    Colour icons[5] = {rgb(0xff8a5c), rgb(0xc27cf0), rgb(0x46b8f0), rgb(0xffb53c), rgb(0x5cc98a)};
};
const WardrobePalette kWardrobe;

// The item each category's icon shows.
constexpr int kIconItems[] = {0, 9, 2, 2, 1, 2};

// A round button of the category's colour with one of its items on it.
void drawIcon(const Canvas& c) {
    const int category = c.number();
    const Colour colour = kWardrobe.icons[(category - 1) % 5];
    const Box box = Box{0, 0, c.w, c.h}.inset(3);
    buttonBody(c.cr, ellipse({box.cx(), box.cy()}, box.w / 2, box.h / 2), colour, 3);
    paintFitted(c.cr, box.inset(box.w * 0.15), item(category, kIconItems[category], Shown::Alone), 1);
}

// The wardrobe: a white cabinet with an arched top and a soft starry inside.
void drawPanel(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Box outer = Box{0, 0, c.w, c.h}.inset(4);
    const Path cabinet = join({rounded({outer.x, outer.y + 30, outer.w, outer.h - 30}, 18),
                               ellipse({outer.cx(), outer.y + 44}, outer.w / 2, 40)});
    draw(cr, cabinet, look(kWardrobe.frame, 3));
    const Box inner{outer.x + 12, outer.y + 34, outer.w - 24, outer.h - 56};
    starryCloth(cr, rounded(inner, 12), kWardrobe.inside, kWardrobe.insideStar, 40, 6, 2);
    stroke(cr, rounded(inner.inset(-5), 15), kWardrobe.trim, 2.5);
    Look heartLook = look(kWardrobe.trim, 2);
    heartLook.gloss = true;
    draw(cr, heart({outer.cx() - 11, outer.y + 6, 22, 19}), heartLook);
}

void drawPageButton(const Canvas& c) {
    const Icon icon = c.style.option("dir") == "up" ? Icon::Up : Icon::Down;
    wordButton(c.cr, c.font, {0, 0, c.w, c.h}, kWardrobe.button, "", icon);
}

void drawGirl(const Canvas& c) { drawDressupGirl(c.cr); }

void drawShadow(const Canvas& c) { drawDressupShadow(c.cr); }

void drawNecklace(const Canvas& c) {
    cairo_save(c.cr);
    fromGirlSpace(c.cr, placed(dressup::kNecklacePlace, c.w, c.h));
    necklace()(c.cr);
    cairo_restore(c.cr);
}

const Registration kDrawings[] = {
    {"dressup.icon", drawIcon},
    {"dressup.panel", drawPanel},
    {"dressup.page_button", drawPageButton},
    {"dressup.girl", drawGirl},
    {"dressup.girl_shadow", drawShadow},
    {"dressup.necklace", drawNecklace},
    {"dressup.hat", drawWorn<dressup::kHat>},
    {"dressup.dress", drawWorn<dressup::kCloth>},
    {"dressup.goggles", drawWorn<dressup::kGoggles>},
    {"dressup.bag", drawWorn<dressup::kBag>},
    {"dressup.shoes", drawWorn<dressup::kShoes>},
    {"dressup.hat_thumb", drawThumbnail<dressup::kHat>},
    {"dressup.dress_thumb", drawThumbnail<dressup::kCloth>},
    {"dressup.goggles_thumb", drawThumbnail<dressup::kGoggles>},
    {"dressup.bag_thumb", drawThumbnail<dressup::kBag>},
    {"dressup.shoes_thumb", drawThumbnail<dressup::kShoes>},
};

}  // namespace
}  // namespace assets::art
