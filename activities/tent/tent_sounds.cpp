// The scheduled sound members: each plays its file once when its timer fires.
#include "activities/tent/tent.h"
#include "app/sound_cues.h"

using namespace tent;

void Tent_Making_View::Nice_Sound(float) { app::playEffect(sound::kNice); }
void Tent_Making_View::Success_Sound(float) { app::playEffect(sound::kSuccess); }
void Tent_Making_View::StickINCloth_Sound(float) { app::playEffect(sound::kStickInCloth); }
void Tent_Making_View::Welldone_Sound(float) { app::playEffect(sound::kWelldone); }
void Tent_Making_View::Amazing_Sound(float) { app::playEffect(sound::kAmazing); }
void Tent_Making_View::SpikeFit_Sound(float) { app::playEffect(sound::kSpikeFit); }
void Tent_Making_View::Perfect_Sound(float) { app::playEffect(sound::kPerfect); }
void Tent_Making_View::Hammer1_Sound(float) { app::playEffect(sound::kHammer1); }
void Tent_Making_View::Hammer2_Sound(float) { app::playEffect(sound::kHammer2); }
void Tent_Making_View::Hammer3_Sound(float) { app::playEffect(sound::kHammer3); }
void Tent_Making_View::Good_Job_Sound(float) { app::playEffect(sound::kGoodJob); }
void Tent_Making_View::Gotskills_Sound(float) { app::playEffect(sound::kGotSkills); }
void Tent_Making_View::Wow_Sound(float) { app::playEffect(sound::kWow); }
void Tent_Making_View::ViewEnd_Sound(float) { app::playEffect(sound::kViewEnd); }
