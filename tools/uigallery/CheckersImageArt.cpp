#include "tools/uigallery/CheckersImageArt.hpp"

#include "games/checkers/screens/CheckersAssets.hpp"
#include "tools/uigallery/ImageArt.hpp"

#include <string>
#include <vector>

namespace tools::uigallery {
namespace {

// The colours of one theme: its two squares and its two kinds of men.
struct CheckersThemeLook {
    Rgba light, dark, white, red;
};

// A corner of the theme's board, two squares by two, with a man of each colour on the dark ones.
ImageArt checkersThemePicture(CheckersThemeLook look) {
    return {100, 100, [look](Canvas& c) {
                const double side = 50;
                auto man = [&](double cx, double cy, Rgba color) {
                    c.fill(Path::ellipse({cx - 17 + 2, cy - 17 + 3, 34, 34}), Rgba::black(0.3f));
                    c.fill(Path::ellipse({cx - 19, cy - 19, 38, 38}), color);
                    c.fill(Path::ellipse({cx - 12, cy - 12, 24, 24}), color.mixed(Rgba::black(), 0.12f));
                };
                c.fillRect({0, 0, side, side}, look.light);
                c.fillRect({side, 0, side, side}, look.dark);
                c.fillRect({0, side, side, side}, look.dark);
                c.fillRect({side, side, side, side}, look.light);
                man(side * 1.5, side * 0.5, look.red);
                man(side * 0.5, side * 1.5, look.white);
            }};
}

// A man of `color` at (cx, cy): its shadow, body and inner ring.
void checkersMan(Canvas& c, double cx, double cy, double r, Rgba color) {
    c.fill(Path::ellipse({cx - r + r * 0.1, cy - r + r * 0.16, 2 * r, 2 * r}), Rgba::black(0.3f));
    c.fill(Path::ellipse({cx - r, cy - r, 2 * r, 2 * r}), color);
    c.fill(Path::ellipse({cx - r * 0.63, cy - r * 0.63, r * 1.26, r * 1.26}),
           color.mixed(Rgba::black(), 0.12f));
}

const CheckersThemeLook wood{Rgba::hex(0xD9B27C), Rgba::hex(0x6B4226), Rgba::hex(0xEAD9BC),
                             Rgba::hex(0x8E2B1F)};

// `files` by `ranks` squares of `side` from (x, y) in the wood theme, a dark square top left, and
// men given as rows of text ('r' red, 'w' white, anything else empty) from the top left square.
void checkersBoard(Canvas& c, double x, double y, int files, int ranks, double side,
                   const std::vector<std::string>& men) {
    for (int f = 0; f < files; ++f) {
        for (int r = 0; r < ranks; ++r)
            c.fillRect({x + f * side, y + r * side, side, side}, (f + r) % 2 == 0 ? wood.dark : wood.light);
    }
    for (std::size_t row = 0; row < men.size(); ++row) {
        for (std::size_t column = 0; column < men[row].size(); ++column) {
            const char m = men[row][column];
            if (m == 'r' || m == 'w')
                checkersMan(c, x + (column + 0.5) * side, y + (row + 0.5) * side, side * 0.38,
                            m == 'r' ? wood.red : wood.white);
        }
    }
}

// A cover: the wood board across the picture; the menu shows its middle band.
ImageArt checkersCover(std::vector<std::string> men) {
    return {600, 200, [men = std::move(men)](Canvas& c) {
                checkersBoard(c, -20, -20, 16, 6, 40, men);
            }};
}

ImageArtCatalogue checkersCatalogue() {
    ImageArtCatalogue art;
    // A red man over a white one.
    art["Icon"] = {50, 50, [](Canvas& c) {
                       checkersMan(c, 30, 29, 15, wood.white);
                       checkersMan(c, 20, 20, 15, wood.red);
                   }};
    // The pink box with a row of men along its bottom edge, below the printed title.
    art["GameBox"] = gameBoxArt({.body = std::pair{Rgba::hex(0xD85976), Rgba::hex(0x8C2444)}}, [](Canvas& c) {
        for (int i = 0; i < 8; ++i)
            checkersMan(c, 44 + i * 26, 184, 10, i % 2 == 0 ? wood.red : wood.white);
    });
    // The menu's cover: the men of both sides in their opening rows.
    art["CoverImages/CoverImage1"] = checkersCover({"", " r r r r r r r r", "w w w w w w w w"});
    // Playing against the computer: a match under way.
    art["CoverImages/CoverImage2"] = checkersCover({"", "   r   r w", "  w   r   w"});
    // Playing together: the two colours facing each other from the two ends.
    art["CoverImages/CoverImage3"] = checkersCover({"", " r r        w w", "r r          w w"});
    art["Classic"] = checkersThemePicture(
        {Rgba::hex(0xECE6D6), Rgba::hex(0x2B2B2B), Rgba::hex(0xF7F3EA), Rgba::hex(0xC0302A)});
    art["Wood"] = checkersThemePicture(
        {Rgba::hex(0xD9B27C), Rgba::hex(0x6B4226), Rgba::hex(0xEAD9BC), Rgba::hex(0x8E2B1F)});
    art["Traditional"] = checkersThemePicture(
        {Rgba::hex(0xE9D2A8), Rgba::hex(0x3D6B3A), Rgba::hex(0xF2EBDD), Rgba::hex(0x9E2A22)});
    return art;
}

} // namespace

bool drawCheckersImages(const std::filesystem::path& bundle) {
    return writeImageArt(bundle, checkers::CheckersAssets::all(), checkersCatalogue());
}

} // namespace tools::uigallery
