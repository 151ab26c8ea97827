#include "tools/uigallery/CheckersImageArt.hpp"

#include "games/checkers/screens/CheckersAssets.hpp"
#include "tools/uigallery/ImageArt.hpp"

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

ImageArtCatalogue checkersCatalogue() {
    ImageArtCatalogue art;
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
