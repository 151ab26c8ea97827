#include "tools/uigallery/WordGameImageArt.hpp"

#include "games/wordgame/screens/WordGameAssets.hpp"
#include "host/graphics/Canvas.hpp"
#include "tools/uigallery/ImageArt.hpp"
#include "tools/uigallery/TableArt.hpp"

#include <string>

namespace tools::uigallery {
// Named, not anonymous: the gallery is compiled in batches, and other pictures have their own keys.
namespace wordgameart {

// The typewriter's colours: its green body, the cream of its letter keys, the must-use key's teal.
const Rgba body = Rgba::hex(0x2F5E4E);
const Rgba bodyDark = Rgba::hex(0x173229);
const Rgba keyCream = Rgba::hex(0xEDE6D6);
const Rgba keyInk = Rgba::hex(0x1E1E1E);
const Rgba mustUse = Rgba::hex(0x31BCA9);
const Rgba paper = Rgba::hex(0xFAF9F6);

host::Font courier(double size) {
    return host::Font::named("Courier New Bold", size);
}

// A round typewriter key seen from above at (cx, cy), its letter printed on it.
void key(Canvas& c, const std::string& letter, double cx, double cy, double radius, bool centre = false) {
    c.fill(Path::ellipse({cx - radius + radius * 0.1, cy - radius + radius * 0.18, 2 * radius, 2 * radius}),
           Rgba::black(0.35f));
    const Path cap = Path::ellipse({cx - radius, cy - radius, 2 * radius, 2 * radius});
    const Rgba face = centre ? mustUse : keyCream;
    c.fill(cap, host::RadialGradient{host::evenStops({face, face.mixed(Rgba::black(), 0.25f)}),
                                     {cx - radius * 0.3, cy - radius * 0.35},
                                     0,
                                     radius * 1.4});
    c.stroke(cap, Rgba::black(0.3f), {.lineWidth = radius * 0.08});
    centredText(c, letter, courier(radius * 1.1), cx, cy, centre ? Rgba::white() : keyInk);
}

// A row of keys spelling `letters` across (cx, cy), the fourth the must-use key.
void keyRow(Canvas& c, const std::vector<std::string>& letters, double cx, double cy, double radius) {
    const double step = radius * 2.35;
    double x = cx - step * static_cast<double>(letters.size() - 1) / 2;
    for (std::size_t i = 0; i < letters.size(); ++i, x += step)
        key(c, letters[i], x, cy, radius, i == 3);
}

// A sheet in the typewriter: a hint list of hyphens and one found word.
void sheet(Canvas& c, double x, double y, double w, double h) {
    c.fill(Path::rect({x + 4, y + 6, w, h}), Rgba::black(0.3f));
    c.fillRect({x, y, w, h}, paper);
    const double line = h / 5;
    for (int row = 0; row < 4; ++row) {
        double dashX = x + w * 0.12;
        for (int word = 0; word < 3; ++word) {
            const int letters = 4 + (row + word) % 3;
            for (int i = 0; i < letters; ++i, dashX += w * 0.03)
                c.fillRect({dashX, y + line * (row + 1), w * 0.02, 2}, keyInk);
            dashX += w * 0.05;
        }
    }
}

ImageArtCatalogue catalogue() {
    ImageArtCatalogue art;
    // The game's mark: a W on the must-use key's teal, as a key of the typewriter.
    art["Icon"] = {50, 50, [](Canvas& c) {
                       const auto tile = Path::roundedRect({1, 1, 48, 48}, 11, true);
                       c.fill(tile,
                              tools::uigallery::vertical(mustUse, mustUse.mixed(Rgba::black(), 0.2f), 0, 50));
                       c.stroke(Path::roundedRect({2.5, 2.5, 45, 45}, 9.5, true), Rgba::white(0.85f),
                                {.lineWidth = 2.5});
                       centredText(c, "W", courier(31), 25, 26, Rgba::white());
                   }};
    // The hint key: a light bulb on a cream key.
    art["HintButton"] = {50, 50, [](Canvas& c) {
                             key(c, "", 25, 25, 22);
                             c.fill(Path::ellipse({16, 9, 18, 18}), Rgba::hex(0xF2B632));
                             c.stroke(Path::ellipse({16, 9, 18, 18}), keyInk, {.lineWidth = 1.5});
                             c.fillRect({20, 27, 10, 3}, keyInk);
                             c.fillRect({21, 31, 8, 3}, keyInk);
                             c.fillRect({23, 35, 4, 2}, keyInk);
                         }};
    // The wide box in the game list: the typewriter's green with a row of keys along its right half,
    // below the shared print of title and subtitle.
    art["GameBox"] = gameBoxArt({.width = 580, .body = std::pair{body, bodyDark}}, [](Canvas& c) {
        sheet(c, 380, 24, 150, 92);
        keyRow(c, {"W", "O", "R", "D", "S"}, 455, 160, 20);
    });
    // The daily page: the keys of a day's letters across the typewriter. The menu shows its cover
    // as a band as wide as the card and as high as a row of keys, filled and cut from the top and
    // at both sides: the picture is a wide band itself, its row of keys in the upper part that
    // every width of the card shows whole, and narrow enough for a phone's card.
    art["CoverImages/CoverImage1"] = {
        1200, 160, [](Canvas& c) {
            c.fillRect({0, 0, 1200, 160}, tools::uigallery::vertical(body, bodyDark, 0, 160));
            drawCornerShade(c, 1200, 160, 0.35f, 0.7);
            keyRow(c, {"P", "L", "A", "N", "E", "T", "S"}, 600, 62, 28);
        }};
    // The answer page: yesterday's sheet with its list.
    art["CoverImages/CoverImage2"] = {
        600, 200, [](Canvas& c) {
            c.fillRect({0, 0, 600, 200}, tools::uigallery::vertical(body, bodyDark, 0, 200));
            drawCornerShade(c, 600, 200, 0.35f, 0.7);
            sheet(c, 190, 28, 220, 150);
            centredText(c, "PLANETS", courier(26), 300, 60, keyInk);
        }};
    return art;
}

} // namespace wordgameart

bool drawWordGameImages(const std::filesystem::path& bundle) {
    return writeImageArt(bundle, wordgame::WordGameAssets::all(), wordgameart::catalogue());
}

} // namespace tools::uigallery
