#pragma once

#include "host/async/Executor.hpp"

namespace app {

// Starts on `workers` what the game list's first layout would otherwise wait for on the main
// loop: fontconfig's configuration and font caches (the first text laid out waits until they
// are loaded) and the pictures of the game boxes (decoded into the image catalogue, each on a worker of its
// own), and the picture of the loading screen a table shows first. Nothing depends on it having finished:
// whatever is not ready yet is loaded when first asked for.
void prepareFirstScreenAhead(host::Executor& workers);

// Decodes on `workers` the picture of the loading screen "Play" shows first, whatever the game.
// The catalogue lets it go some frames after a table left it on screen, so a game's card asks
// for it again: decoding it on the main loop would hold back the loading screen's first full frame.
void prepareLoadingScreenAhead(host::Executor& workers);

} // namespace app
