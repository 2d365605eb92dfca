// ALSA writes every failed probe of a machine without sound to standard
// error itself ("ALSA lib ... cannot find card '0'"), lines SDL cannot stop,
// before the mixer's one warning that says all a player needs to know.
#pragma once

namespace holiday {

// Gives ALSA an error handler that says nothing. ALSA is loaded as SDL loads
// it (at run time), and kept loaded so the handler stays; where there is no
// ALSA this does nothing.
void silenceAlsaErrors();

}  // namespace holiday
