#include "tools/uigallery/SeaBattleImageArt.hpp"

#include "games/seabattle/screens/SeaBattleAssets.hpp"
#include "host/graphics/Canvas.hpp"
#include "tools/uigallery/ImageArt.hpp"
#include "tools/uigallery/TableArt.hpp"

#include <cmath>
#include <numbers>
#include <string>

namespace tools::uigallery {
namespace {

const Rgba deepSea = Rgba::hex(0x123E63);
const Rgba sea = Rgba::hex(0x2983B5);
const Rgba hullGrey = Rgba::hex(0x5B6770);
const Rgba deckGrey = Rgba::hex(0x8A969E);
const Rgba hitRed = Rgba::hex(0xD9412E);
const Rgba missWhite = Rgba::hex(0xF4F6F7);
const Rgba radarGreen = Rgba::hex(0x46D18A);

// Water seen from above inside `r`: deep at the bottom, with light ripples.
void water(Canvas& c, Rect r) {
    c.fillRect(r, vertical(sea, deepSea, r.y, r.y + r.height));
    for (int i = 0; i < 40; ++i) {
        const double x = r.x + std::fmod(i * 97.3, r.width), y = r.y + std::fmod(i * 53.9, r.height);
        const double len = 6 + (i % 4) * 3;
        c.stroke(Path().moveTo({x, y}).quadTo({x + len / 2, y - 2}, {x + len, y}), Rgba::white(0.12f),
                 {.lineWidth = 1});
    }
}

// A grid of `n` x `n` cells over `r`, its lines pale on the water.
void grid(Canvas& c, Rect r, int n, float alpha = 0.45f) {
    Path lines;
    for (int i = 0; i <= n; ++i) {
        const double x = r.x + r.width * i / n, y = r.y + r.height * i / n;
        lines.moveTo({x, r.y}).lineTo({x, r.y + r.height});
        lines.moveTo({r.x, y}).lineTo({r.x + r.width, y});
    }
    c.stroke(lines, Rgba::white(alpha), {.lineWidth = 1});
}

// A hull seen from above, `length` long and `beam` wide, its bow at the right end unless
// turned: a pointed grey hull, a lighter deck, a cabin and a round turret.
void hull(Canvas& c, double x, double y, double length, double beam, double radians = 0) {
    c.save();
    c.translate(x, y);
    c.rotate(radians);
    Path shadow = Path()
                      .moveTo({-length / 2 + 3, -beam / 2 + 3})
                      .lineTo({length / 2 - beam + 3, -beam / 2 + 3})
                      .lineTo({length / 2 + 3, 3})
                      .lineTo({length / 2 - beam + 3, beam / 2 + 3})
                      .lineTo({-length / 2 + 3, beam / 2 + 3})
                      .close();
    c.fill(shadow, Rgba::black(0.3f));
    Path body = Path()
                    .moveTo({-length / 2, -beam / 2})
                    .lineTo({length / 2 - beam, -beam / 2})
                    .lineTo({length / 2, 0})
                    .lineTo({length / 2 - beam, beam / 2})
                    .lineTo({-length / 2, beam / 2})
                    .close();
    c.fill(body, vertical(deckGrey, hullGrey, -beam / 2, beam / 2));
    c.stroke(body, Rgba::black(0.35f), {.lineWidth = 1});
    c.fill(Path::roundedRect({-length * 0.18, -beam * 0.28, length * 0.22, beam * 0.56}, beam * 0.12),
           deckGrey);
    c.fill(Path::ellipse({length * 0.12, -beam * 0.22, beam * 0.44, beam * 0.44}),
           hullGrey.mixed(Rgba::black(), 0.2f));
    c.restore();
}

// A peg: red on a hull, white in open water.
void peg(Canvas& c, double x, double y, double r, bool hit) {
    c.fill(Path::ellipse({x - r + 1.5, y - r + 1.5, 2 * r, 2 * r}), Rgba::black(0.3f));
    c.fill(Path::ellipse({x - r, y - r, 2 * r, 2 * r}), hit ? hitRed : missWhite);
    c.fill(Path::ellipse({x - r * 0.45, y - r * 0.55, r * 0.6, r * 0.6}), Rgba::white(0.45f));
}

// Rings of a splash around (x, y).
void splash(Canvas& c, double x, double y, double r) {
    for (int i = 0; i < 3; ++i) {
        const double ri = r * (0.5 + 0.35 * i);
        c.stroke(Path::ellipse({x - ri, y - ri * 0.6, 2 * ri, 1.2 * ri}), Rgba::white(0.55f - 0.15f * i),
                 {.lineWidth = 1.5});
    }
}

// A missile from above, nose towards the angle, with its smoke behind it.
void missile(Canvas& c, double x, double y, double size, double radians) {
    c.save();
    c.translate(x, y);
    c.rotate(radians);
    for (int i = 1; i <= 5; ++i)
        c.fill(Path::ellipse({-size * (0.4 + 0.35 * i), -size * 0.12 * i / 2 - 2, size * 0.3 * i / 2 + 4,
                              size * 0.12 * i + 4}),
               Rgba::white(0.4f - 0.06f * i));
    c.fill(Path::capsule({-size / 2, -size * 0.09, size, size * 0.18}), Rgba::hex(0xE7E2D6));
    c.fill(Path()
               .moveTo({size * 0.38, -size * 0.09})
               .lineTo({size * 0.62, 0})
               .lineTo({size * 0.38, size * 0.09})
               .close(),
           hitRed);
    c.restore();
}

// A radar sweep centred at (x, y): rings, a cross and the bright sweep.
void radar(Canvas& c, double x, double y, double r) {
    c.fill(Path::ellipse({x - r, y - r, 2 * r, 2 * r}), Rgba::hex(0x0C2A1F));
    for (int i = 1; i <= 3; ++i)
        c.stroke(Path::ellipse({x - r * i / 3, y - r * i / 3, 2 * r * i / 3, 2 * r * i / 3}),
                 radarGreen.withAlpha(0.5f), {.lineWidth = 1});
    c.stroke(Path().moveTo({x - r, y}).lineTo({x + r, y}).moveTo({x, y - r}).lineTo({x, y + r}),
             radarGreen.withAlpha(0.4f), {.lineWidth = 1});
    Path sweep =
        Path().moveTo({x, y}).addArc({x, y}, r, -std::numbers::pi / 2, -std::numbers::pi / 6, true).close();
    c.fill(sweep, radarGreen.withAlpha(0.35f));
    c.fill(Path::ellipse({x + r * 0.35, y - r * 0.45, 6, 6}), radarGreen);
}

ImageArtCatalogue catalogue() {
    ImageArtCatalogue art;
    // A hull on the water under a red target ring.
    art["Icon"] = {50, 50, [](Canvas& c) {
                       c.fill(Path::ellipse({2, 2, 46, 46}), vertical(sea, deepSea, 2, 48));
                       c.save();
                       c.clip(Path::ellipse({2, 2, 46, 46}));
                       grid(c, {2, 2, 46, 46}, 5, 0.25f);
                       hull(c, 24, 31, 32, 9);
                       c.restore();
                       c.stroke(Path::ellipse({24, 6, 20, 20}), hitRed, {.lineWidth = 2.5});
                       c.stroke(Path().moveTo({34, 3}).lineTo({34, 29}).moveTo({21, 16}).lineTo({47, 16}),
                                hitRed, {.lineWidth = 1.5});
                   }};
    // The game list's tile: a pool of water with its grid, a fleet and the pegs of a battle;
    // the shared game box prints title and subtitle over it.
    art["GameBox"] = gameBoxArt(
        {.body = std::pair{Rgba::hex(0x22477F), Rgba::hex(0x3F6FA8)}, .sheen = 0.12f, .seam = false},
        [](Canvas& c) {
            water(c, {0, 0, 270, 200});
            grid(c, {15, 15, 240, 240}, 10, 0.3f);
            // The middle stays open water: the title and subtitle are printed there.
            hull(c, 70, 172, 96, 16);
            hull(c, 236, 150, 62, 14, std::numbers::pi / 2);
            hull(c, 200, 184, 44, 12);
            peg(c, 87, 172, 5, true);
            peg(c, 135, 183, 5, false);
            peg(c, 40, 40, 5, false);
            splash(c, 40, 40, 10);
        });
    // The menu's cover: the two pools seen from above, a missile flying from one fleet to the other.
    art["CoverImages/CoverImage1"] = {
        600, 200, [](Canvas& c) {
            c.fillRect({0, 0, 600, 200}, vertical(Rgba::hex(0x20303D), Rgba::hex(0x0B141B), 0, 200));
            for (double x : {40.0, 380.0}) {
                water(c, {x, 20, 180, 160});
                grid(c, {x + 10, 25, 160, 150}, 10, 0.3f);
            }
            hull(c, 110, 70, 90, 14);
            hull(c, 150, 130, 60, 12, std::numbers::pi / 2);
            hull(c, 440, 150, 70, 13);
            peg(c, 470, 60, 5, false);
            peg(c, 430, 150, 5, true);
            missile(c, 300, 70, 40, 0.25);
            radar(c, 300, 145, 32);
        }};
    // Playing against the computer: the own fleet close up, a hit burning on the cruiser.
    art["CoverImages/CoverImage2"] = {
        600, 200, [](Canvas& c) {
            water(c, {0, 0, 600, 200});
            grid(c, {-20, -40, 640, 280}, 16, 0.25f);
            // The menu shows a band across the middle: everything stands within it.
            hull(c, 190, 92, 240, 30);
            hull(c, 430, 112, 170, 26);
            c.fill(host::Path::ellipse({380, 92, 40, 40}),
                   host::RadialGradient{
                       host::evenStops({Rgba::hex(0xFFD27A), hitRed.withAlpha(0.7f), hitRed.withAlpha(0)}),
                       {400, 112},
                       0,
                       26});
            peg(c, 545, 95, 7, false);
            splash(c, 545, 95, 16);
        }};
    // Playing together: two radars facing each other across the water, their ships marked.
    art["CoverImages/CoverImage3"] = {600, 200, [](Canvas& c) {
                                          water(c, {0, 0, 600, 200});
                                          radar(c, 150, 100, 70);
                                          radar(c, 450, 100, 70);
                                          missile(c, 300, 60, 44, 0.0);
                                          missile(c, 300, 140, 44, std::numbers::pi);
                                      }};
    return art;
}

} // namespace

bool drawSeaBattleImages(const std::filesystem::path& bundle) {
    return writeImageArt(bundle, seabattle::SeaBattleAssets::all(), catalogue());
}

} // namespace tools::uigallery
