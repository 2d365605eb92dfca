// The girl, one character across the game: the same face, hair, colours and
// proportions wherever she appears. A Figure works out where her parts are
// from where she stands and how tall she is, so that scenes (and the
// dress-up items that must sit on her) use the same points as her drawing.
#pragma once

#include "assets/tools/art/paint.h"

namespace assets::art {

struct GirlLook {
    Colour skin = rgb(0xffd9bf);
    Colour skinShade = rgb(0xf5bfa0);
    Colour hair = rgb(0x7a4a2e);
    Colour eyes = rgb(0x4a2c1e);
    Colour cheeks = rgb(0xff8fa3, 0.45);
    Colour mouth = rgb(0xc8505f);
    Colour bow = rgb(0xff5c8d);
    Colour dress = rgb(0xff7eb3);
    Colour dressDots = rgb(0xffffff, 0.85);
    Colour shoes = rgb(0xe8465f);
};

// Under the lamp at night: the same girl in bluer, softer light.
GirlLook nightLook();

enum class Eyes { Open, Sleepy, Closed, Happy };
enum class Mouth { Smile, Grin, Asleep };

struct Face {
    Point centre;
    double r = 50;  // the head's radius; every part of the face scales with it
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
    double tilt = 0;       // degrees, clockwise
    double lookX = 0;      // where the pupils look, -1 to 1
    bool pigtails = true;  // false for hair lying spread on a pillow
};

// Where the parts of a standing girl are (picture pixels, y down).
struct Figure {
    Point feet;  // the middle between her soles
    double height = 500;
    double headR() const { return height * 0.145; }
    Point head() const { return {feet.x, feet.y - height + headR() * 1.12}; }
    Point eyesAt() const { return {head().x, head().y + headR() * 0.12}; }
    Point neck() const { return {feet.x, head().y + headR() * 0.95}; }
    double shoulderY() const { return neck().y + headR() * 0.16; }
    double shoulderHalf() const { return headR() * 0.62; }
    double waistY() const { return feet.y - height * 0.43; }
    double hemY() const { return feet.y - height * 0.2; }
    double hemHalf() const { return headR() * 1.05; }
    double armLength() const { return height * 0.3; }
    double legHalf() const { return headR() * 0.32; }
};

// Arms given as angles from hanging straight down (degrees; positive lifts
// the arm outwards, away from the body).
struct Pose {
    double leftArm = 12;  // her right on the picture's left
    double rightArm = 12;
    double leftBend = 0;  // forearm bend at the elbow, degrees
    double rightBend = 0;
    // How much of the forearm shows: less than 1 when it points towards the
    // viewer (a hand held out in front, carrying something).
    double leftReach = 1;
    double rightReach = 1;
};

// A limb's three points: shoulder, elbow and hand (or hip, knee and ankle).
struct Limb {
    Point root, joint, end;
};

void drawHairBack(cairo_t* cr, const GirlLook& look, const Face& face);
// Face, cheeks, mouth, eyes and the fringe over them.
void drawHead(cairo_t* cr, const GirlLook& look, const Face& face);
void drawEyes(cairo_t* cr, const GirlLook& look, const Face& face);
// Skin-coloured lids with lashes, drawn over open eyes to close them.
void drawClosedLids(cairo_t* cr, const GirlLook& look, const Face& face, Colour lid);
// Her arm of the pose, and its end: where the hand is.
Limb armOf(const Figure& figure, const Pose& pose, bool left);
Point handOf(const Figure& figure, const Pose& pose, bool left);
// One arm with its hand, in skin (drawn before the clothes' sleeves).
void drawArm(cairo_t* cr, const GirlLook& look, const Figure& figure, const Pose& pose, bool left, double line);
// A leg from the hip (at hipY) to the ankle above the sole; side -1 is the
// picture's left. Thickness widens or narrows it.
Limb legOf(const Figure& figure, int side, double hipY);
void drawLeg(cairo_t* cr, const GirlLook& look, const Figure& figure, int side, double hipY, double line,
             double thickness = 1);
void drawHand(cairo_t* cr, const GirlLook& look, Point at, double r);
// A hand seen from above holding on to something (a blanket's edge, a handle).
void drawGrippingHand(cairo_t* cr, const GirlLook& look, Point at, double r, double turn = 0);
// The hint hand that shows a child where to touch: a hand in her skin with
// its first finger pointing down (or up), a sleeve's cuff at the wrist.
void drawPointingHand(cairo_t* cr, const GirlLook& look, Box box, Colour cuff, bool pointsUp = false);
// How her skin is painted: warm shade, soft outline.
Look skinLook(const GirlLook& look, double line);
void drawStandingGirl(cairo_t* cr, const GirlLook& look, const Figure& figure, const Pose& pose, const Face& faceState);
// The girl sitting on a seat (a seesaw's, a bench's) seen from the front,
// her knees drawn up and her hands on them, leaning and looking to one side
// (towards > 0: to the right). `height` is her standing height, so that she
// has the same proportions as when she stands.
void drawSittingGirl(cairo_t* cr, const GirlLook& look, Point seat, double height, int towards, const Face& faceState);

}  // namespace assets::art
