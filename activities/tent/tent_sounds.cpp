// The scheduled sound members: each plays its cue's file once when its timer fires.
#include "activities/tent/tent.h"
#include "app/sound_cues.h"

using namespace tent;

// The float is the elapsed time a scheduled callback gets; these members ignore it, as the delay
// was already spent before the call.
void Tent_Making_View::Nice_Sound(float) { app::playEffect(cue::kNice.file); }
// kSuccessFile is handed over as it is, while the other members here read the file field of their
// cue.
void Tent_Making_View::Success_Sound(float) { app::playEffect(cue::kSuccessFile); }
void Tent_Making_View::StickINCloth_Sound(float) { app::playEffect(cue::kStickInCloth.file); }
void Tent_Making_View::Welldone_Sound(float) { app::playEffect(cue::kWelldone.file); }
void Tent_Making_View::Amazing_Sound(float) { app::playEffect(cue::kAmazing.file); }
void Tent_Making_View::SpikeFit_Sound(float) { app::playEffect(cue::kSpikeFit.file); }
// checkAllPegsPlaced schedules this with cue::kPerfect.delay, so the wait and the file come from
// the same cue and must be changed together there.
void Tent_Making_View::Perfect_Sound(float) { app::playEffect(cue::kPerfect.file); }
void Tent_Making_View::Hammer1_Sound(float) { app::playEffect(cue::kHammer1.file); }
void Tent_Making_View::Hammer2_Sound(float) { app::playEffect(cue::kHammer2.file); }
void Tent_Making_View::Hammer3_Sound(float) { app::playEffect(cue::kHammer3.file); }
void Tent_Making_View::Good_Job_Sound(float) { app::playEffect(cue::kGoodJob.file); }
void Tent_Making_View::Gotskills_Sound(float) { app::playEffect(cue::kGotSkills.file); }
void Tent_Making_View::Wow_Sound(float) { app::playEffect(cue::kWow.file); }
void Tent_Making_View::ViewEnd_Sound(float) { app::playEffect(cue::kViewEnd.file); }
