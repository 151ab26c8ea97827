#pragma once

#include "host/graphics/Canvas.hpp"

namespace tools::uigallery {

// Pieces of the table drawn from above, each with its shadow falling down to the right.
// A playing disc or checker of radius `r` centred at (x, y), lit from the top left.
void drawDisc(host::Canvas& c, double x, double y, double r, host::Rgba face);
// An ivory die of side `s` with its top left corner at (x, y), showing `pips` (1 to 6).
void drawDie(host::Canvas& c, double x, double y, double s, int pips);
// Warm light from the top (of `warmth`, its alpha) and shade in the corners over a whole picture
// of w by h.
void drawLamp(host::Canvas& c, double w, double h, float warmth);

} // namespace tools::uigallery
