#include "tools/uigallery/YachtImageArt.hpp"

#include "games/yacht/screens/YachtAssets.hpp"
#include "host/graphics/Canvas.hpp"
#include "tools/uigallery/ImageArt.hpp"
#include "tools/uigallery/TableArt.hpp"

#include <array>
#include <cmath>
#include <utility>

namespace tools::uigallery {
namespace {

// The body and pips of one dice look, and whether the body shows a grain.
struct DiceLook {
    Rgba light, dark, pip;
    bool grain;
};

const DiceLook classic{Rgba::hex(0xFFFFFF), Rgba::hex(0xD9D6CE), Rgba::hex(0x1B1B1B), false};
const DiceLook wood{Rgba::hex(0xC68E55), Rgba::hex(0x7A4A22), Rgba::hex(0xE6C15A), true};
const DiceLook gold{Rgba::hex(0xF6DC84), Rgba::hex(0xB8892A), Rgba::hex(0x3A2A10), false};
const DiceLook red{Rgba::hex(0xE2463C), Rgba::hex(0x8E1713), Rgba::hex(0xFFFFFF), false};

// The pips of a face as offsets in thirds of the face from its centre.
const std::array<std::vector<std::pair<int, int>>, 6> pips = {{
    {{0, 0}},
    {{-1, -1}, {1, 1}},
    {{-1, -1}, {0, 0}, {1, 1}},
    {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
    {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
    {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
}};

// A die seen from above, face `value` up, its centre at (cx, cy), turned by `angle`, with the
// soft shadow it casts on the table.
void die(Canvas& c, const DiceLook& look, int value, double cx, double cy, double side, double angle) {
    c.save();
    c.translate(cx, cy);
    c.rotate(angle);
    const double r = side * 0.18;
    c.fill(Path::roundedRect({-side / 2 + side * 0.06, -side / 2 + side * 0.1, side, side}, r, true),
           Rgba::black(0.35f));
    const Path body = Path::roundedRect({-side / 2, -side / 2, side, side}, r, true);
    c.fill(body, host::LinearGradient{
                     host::evenStops({look.light, look.dark}), {-side / 2, -side / 2}, {side / 2, side / 2}});
    if (look.grain) {
        c.save();
        c.clip(body);
        for (int i = 0; i < 9; ++i) {
            const double y = -side / 2 + side * (i + 0.5) / 9;
            c.fill(Path::rect({-side / 2, y, side, side * 0.025}), look.dark.withAlpha(0.35f));
        }
        c.restore();
    }
    c.stroke(body, Rgba::white(0.35f), {.lineWidth = 1});
    const double step = side * 0.27, pip = side * 0.09;
    for (auto [dx, dy] : pips[static_cast<std::size_t>(value - 1)]) {
        c.fill(Path::ellipse({dx * step - pip, dy * step - pip, 2 * pip, 2 * pip}), look.pip);
    }
    c.restore();
}

void felt(Canvas& c, double w, double h) {
    c.fillRect({0, 0, w, h}, vertical(Rgba::hex(0x7A4B78), Rgba::hex(0x3A1F39), 0, h));
    drawCornerShade(c, w, h, 0.45f, 0.7);
}

// A dice look's preview: two dice of that look on the felt.
void preview(Canvas& c, const DiceLook& look) {
    felt(c, 128, 128);
    die(c, look, 5, 44, 50, 50, -0.2);
    die(c, look, 3, 84, 82, 50, 0.3);
}

ImageArtCatalogue catalogue() {
    ImageArtCatalogue art;
    art["Icon"] = {50, 50, [](Canvas& c) {
                       die(c, classic, 5, 24, 23, 38, -0.12);
                   }};
    // The plum box with a yacht of sixes along its bottom edge. The shared game box prints the
    // title and subtitle over all of the lid but a strip at the bottom, so the dice stay there.
    art["GameBox"] = gameBoxArt({.body = std::pair{Rgba::hex(0x9B5F98), Rgba::hex(0x4A2448)}}, [](Canvas& c) {
        const double angles[] = {-0.12, 0.08, -0.04, 0.1, -0.08};
        for (int i = 0; i < 5; ++i)
            die(c, i == 4 ? red : classic, 6, 64 + i * 40, 184, 24, angles[i]);
    });
    // The menu's cover: five of a kind across the table.
    art["CoverImages/CoverImage1"] = {600, 200, [](Canvas& c) {
                                          felt(c, 600, 200);
                                          for (int i = 0; i < 5; ++i)
                                              die(c, classic, 6, 140 + i * 80, 100 + (i % 2 ? 14 : -10), 62,
                                                  (i - 2) * 0.17);
                                      }};
    // Playing against bots: the four looks side by side.
    art["CoverImages/CoverImage2"] = {600, 200, [](Canvas& c) {
                                          felt(c, 600, 200);
                                          const DiceLook looks[] = {classic, wood, gold, red};
                                          for (int i = 0; i < 4; ++i)
                                              die(c, looks[i], i + 2, 165 + i * 90, 100, 66, (i - 1.5) * 0.2);
                                      }};
    // Playing together: two throws meeting in the middle.
    art["CoverImages/CoverImage3"] = {600, 200, [](Canvas& c) {
                                          felt(c, 600, 200);
                                          die(c, red, 4, 160, 80, 60, 0.4);
                                          die(c, red, 2, 220, 130, 60, -0.2);
                                          die(c, gold, 6, 380, 70, 60, -0.3);
                                          die(c, gold, 1, 440, 128, 60, 0.25);
                                      }};
    for (const auto& [name, look] : {std::pair{"Themes/Classic", &classic}, std::pair{"Themes/Wood", &wood},
                                     std::pair{"Themes/Gold", &gold}, std::pair{"Themes/Red", &red}})
        art[name] = {128, 128, [look = look](Canvas& c) {
                         preview(c, *look);
                     }};
    return art;
}

} // namespace

bool drawYachtImages(const std::filesystem::path& bundle) {
    return writeImageArt(bundle, yacht::YachtAssets::all(), catalogue());
}

} // namespace tools::uigallery
