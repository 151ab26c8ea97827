#pragma once

namespace host {

// ALSA writes its own lines to standard error while SDL probes for a sound device ("cannot find
// card '0'" and the like), before our one line says the game plays silently. This turns them
// into debug records of the "music" log category instead. ALSA is looked up at run time: where it
// is not installed there is nothing to quiet. Safe to call more than once; the library stays
// loaded so that SDL's later load shares the handler.
void quietAlsaErrors();

} // namespace host
