#include "tools/uigallery/ReversiImageArt.hpp"

#include "games/reversi/screens/ReversiAssets.hpp"
#include "host/graphics/Canvas.hpp"
#include "tools/uigallery/ImageArt.hpp"
#include "tools/uigallery/TableArt.hpp"

#include <string>

namespace tools::uigallery {
namespace {

const Rgba reversiBoardLight = Rgba::hex(0x2FA37A);
const Rgba reversiBoardDark = Rgba::hex(0x15684B);
const Rgba reversiGridLine = Rgba::hex(0x0D3F2E);

// A disc seen from above at (cx, cy): black or white, lit from the upper left, with its shadow.
void reversiDisc(Canvas& c, bool black, double cx, double cy, double radius) {
    c.fill(Path::ellipse({cx - radius + radius * 0.12, cy - radius + radius * 0.2, 2 * radius, 2 * radius}),
           Rgba::black(0.35f));
    const Rgba light = black ? Rgba::hex(0x4A4A4A) : Rgba::hex(0xFFFFFF);
    const Rgba dark = black ? Rgba::hex(0x0C0C0C) : Rgba::hex(0xC9C9C4);
    const Path body = Path::ellipse({cx - radius, cy - radius, 2 * radius, 2 * radius});
    c.fill(body,
           host::RadialGradient{
               host::evenStops({light, dark}), {cx - radius * 0.35, cy - radius * 0.4}, 0, radius * 1.5});
    c.stroke(Path::ellipse({cx - radius * 0.72, cy - radius * 0.72, radius * 1.44, radius * 1.44}),
             black ? Rgba::white(0.08f) : Rgba::black(0.06f), {.lineWidth = radius * 0.08});
}

// The green board seen from above: `columns` by `rows` squares of `cell` from (x, y).
void reversiBoard(Canvas& c, double x, double y, int columns, int rows, double cell) {
    const double w = columns * cell, h = rows * cell;
    c.fillRect({x, y, w, h}, tools::uigallery::vertical(reversiBoardLight, reversiBoardDark, y, y + h));
    for (int i = 0; i <= columns; ++i)
        c.fillRect({x + i * cell - 0.75, y, 1.5, h}, reversiGridLine);
    for (int j = 0; j <= rows; ++j)
        c.fillRect({x, y + j * cell - 0.75, w, 1.5}, reversiGridLine);
}

// A cover: the board across the picture under a soft vignette, and discs given as rows of text
// ('b' black, 'w' white, anything else empty) from the board's top left square. The menu shows
// the middle band of a cover, so the discs keep to the two middle rows.
ImageArt reversiCover(std::vector<std::string> discs) {
    return {600, 200, [discs = std::move(discs)](Canvas& c) {
                constexpr double cell = 40;
                reversiBoard(c, -20, -20, 16, 6, cell);
                for (std::size_t row = 0; row < discs.size(); ++row) {
                    for (std::size_t column = 0; column < discs[row].size(); ++column) {
                        const char d = discs[row][column];
                        if (d == 'b' || d == 'w')
                            reversiDisc(c, d == 'b', -20 + (column + 0.5) * cell, -20 + (row + 0.5) * cell,
                                        cell * 0.4);
                    }
                }
                drawCornerShade(c, 600, 200, 0.45f, 0.7);
            }};
}

ImageArtCatalogue reversiCatalogue() {
    ImageArtCatalogue art;
    art["Icon"] = {50, 50, [](Canvas& c) {
                       reversiDisc(c, false, 30, 28, 15);
                       reversiDisc(c, true, 19, 20, 15);
                   }};
    // The green box with a row of discs along its bottom edge, below the printed title.
    art["GameBox"] = gameBoxArt({.body = std::pair{Rgba::hex(0x4E9E7E), Rgba::hex(0x1E5C45)}}, [](Canvas& c) {
        for (int i = 0; i < 8; ++i)
            reversiDisc(c, i % 2 == 0, 44 + i * 26, 184, 10);
    });
    // The menu's cover: the four discs of the opening in the middle of the board.
    art["CoverImages/CoverImage1"] = reversiCover({"", "", "       wb", "       bw"});
    // Playing against the computer: a game well under way.
    art["CoverImages/CoverImage2"] = reversiCover({"", "", "   wbbwbbw", "    wwbwb"});
    // Playing together: the two colours facing each other from the two ends.
    art["CoverImages/CoverImage3"] = reversiCover({"", "", " bbb        www", " bb          ww"});
    return art;
}

} // namespace

bool drawReversiImages(const std::filesystem::path& bundle) {
    return writeImageArt(bundle, reversi::ReversiAssets::all(), reversiCatalogue());
}

} // namespace tools::uigallery
