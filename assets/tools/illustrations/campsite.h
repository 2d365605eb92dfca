// The campsite of the tent making: its palette, shared by the campsite
// (campsite.cpp: the camp, the folded tent, the pitched tent, the sleeping
// bag) and the close-up of the pitching (campsite_closeup.cpp: the cloth seen
// from above, the poles, the pegs and the mallet), so that the tent is the
// same orange cloth from its bundle to its last peg.
#pragma once

#include "assets/tools/art/paint.h"

namespace assets::art::campsite {

struct CampPalette {
    Colour sky = rgb(0x93d5fb);
    Colour skyLow = rgb(0xc6ebff);
    Colour mountain = rgb(0x8fa6d8);
    Colour farMountain = rgb(0xb3c3ea);
    Colour snow = rgb(0xffffff);
    Colour lake = rgb(0x5cc2ec);
    Colour farGrass = rgb(0x95d66f);
    Colour grass = rgb(0x7cc95e);
    Colour nearGrass = rgb(0x6cbc50);
    Colour clearing = rgb(0xd9c48a);
    Colour pine = rgb(0x3f9a5a);
    Colour leaves = rgb(0x4fae58);
    Colour trunk = rgb(0x9c6a45);
    Colour cloth = rgb(0xff8a3d);      // the tent's cloth
    Colour clothTrim = rgb(0xffd166);  // its hems and the door's zip
    Colour inside = rgb(0x9a4a26);     // the shade inside the tent
    Colour otherTent = rgb(0x5c8ef0);  // the neighbours' tent
    Colour pole = rgb(0xb7c4d3);
    Colour poleBand = rgb(0x3d6fd6);
    Colour peg = rgb(0xc3ced9);
    Colour soil = rgb(0x9b7450);
    Colour bag = rgb(0x4d7ff0);
    Colour bagLining = rgb(0xffd6e6);
};
inline const CampPalette kCamp;

}  // namespace assets::art::campsite
