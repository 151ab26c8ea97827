/*
 * Paints discs, dice and lighting onto a caller's canvas and keeps no state between calls. Discs
 * and dice fill a dark, offset copy first and the lit shape over it, so the order of the fills
 * makes the shadow. The light and shade cover the picture from (0, 0) and tint only what is
 * already painted, so pieces drawn afterwards keep their full colour.
 */
#include "tools/uigallery/TableArt.hpp"

#include <utility>
#include <vector>

namespace tools::uigallery {

using host::Path;
using host::Rgba;

void drawDisc(host::Canvas& c, double x, double y, double r, Rgba face) {
    c.fill(Path::ellipse({x - r + r * 0.13, y - r + r * 0.17, 2 * r, 2 * r}), Rgba::black(0.35f));
    c.fill(Path::ellipse({x - r, y - r, 2 * r, 2 * r}),
           host::RadialGradient{
               host::evenStops({face.mixed(Rgba::white(), 0.3f), face}), {x - r / 3, y - r / 3}, 0, r * 1.4});
}

void drawDie(host::Canvas& c, double x, double y, double s, int pips) {
    c.fill(Path::roundedRect({x + s / 15, y + s / 11, s, s}, s / 6, true), Rgba::black(0.35f));
    c.fill(Path::roundedRect({x, y, s, s}, s / 6, true),
           host::LinearGradient{
               host::evenStops({Rgba::hex(0xFBF7EE), Rgba::hex(0xD9D0C0)}), {0, y}, {0, y + s}});
    const double q = s / 4;
    std::vector<std::pair<double, double>> at;
    // Positions are in quarters of the side, and the patterns add up: 5 takes the centre and both
    // diagonals, 6 both diagonals and the middle row's sides.
    if (pips % 2 == 1)
        at.push_back({2, 2});
    if (pips >= 2)
        at.insert(at.end(), {{1, 1}, {3, 3}});
    if (pips >= 4)
        at.insert(at.end(), {{3, 1}, {1, 3}});
    if (pips == 6)
        at.insert(at.end(), {{1, 2}, {3, 2}});
    for (auto [px, py] : at)
        c.fill(Path::ellipse({x + px * q - s / 14, y + py * q - s / 14, s / 7, s / 7}), Rgba::hex(0x1D1D1D));
}

void drawLamp(host::Canvas& c, double w, double h, const Lamp& lamp) {
    c.fillRect({0, 0, w, h}, host::RadialGradient{host::evenStops({Rgba::hex(0xFFD79A).withAlpha(lamp.warmth),
                                                                   Rgba::hex(0xFFD79A).withAlpha(0)}),
                                                  {w / 2, h * lamp.height},
                                                  0,
                                                  w * lamp.reach});
    drawCornerShade(c, w, h, lamp.shade, lamp.shadeReach);
}

void drawCornerShade(host::Canvas& c, double w, double h, float shade, double reach) {
    // The repeated clear stop holds the darkening back from the centre. The radius follows the
    // width alone: 600 wide with reach 0.7 gives 420.
    c.fillRect({0, 0, w, h},
               host::RadialGradient{host::evenStops({Rgba::black(0), Rgba::black(0), Rgba::black(shade)}),
                                    {w / 2, h / 2},
                                    0,
                                    w * reach});
}

} // namespace tools::uigallery
