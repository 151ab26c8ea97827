#pragma once

#include "host/graphics/Canvas.hpp"

namespace tools::uigallery {

// Pieces of the table drawn from above, each with its shadow falling down to the right.
// A playing disc or checker of radius `r` centred at (x, y), lit from the top left.
void drawDisc(host::Canvas& c, double x, double y, double r, host::Rgba face);
// An ivory die of side `s` with its top left corner at (x, y), showing `pips` (1 to 6).
void drawDie(host::Canvas& c, double x, double y, double s, int pips);
// A lamp over the table: warm light of alpha `warmth` centred at `height` of the picture's height,
// reaching `reach` of its width, and shade of alpha `shade` in the corners from `shadeReach`.
struct Lamp {
    float warmth = 0.2f;
    double height = 0.3;
    double reach = 0.6;
    float shade = 0.5f;
    double shadeReach = 0.7;
};
// The lamp's light and shade over a whole picture of w by h.
void drawLamp(host::Canvas& c, double w, double h, const Lamp& lamp);
// Shade over a whole picture of w by h: clear in the middle, darkening to black of alpha `shade`
// at `reach` of the width from the centre.
void drawCornerShade(host::Canvas& c, double w, double h, float shade, double reach);

} // namespace tools::uigallery
