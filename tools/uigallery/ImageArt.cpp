/*
 * Turns drawing functions into PNG files and supplies the helpers that the games' art shares.
 * gameBoxArt wraps a game's drawing in the common box and returns it as an ImageArt, which draws
 * nothing until writeImageArt calls it with a canvas. The bundle form of writeImageArt looks up
 * the art by asset name and hands it to the single file form.
 */
#include "tools/uigallery/ImageArt.hpp"

#include "host/graphics/TextLayout.hpp"
#include "uicomponents/GameBox.hpp"

#include <cstdio>

namespace tools::uigallery {

host::LinearGradient vertical(host::Rgba top, host::Rgba bottom, double y0, double y1) {
    return {host::evenStops({top, bottom}), {0, y0}, {0, y1}};
}

void centredText(host::Canvas& c, const std::string& text, const host::Font& font, double cx, double cy,
                 const host::Paint& paint) {
    host::TextAttributes a;
    a.font = font;
    // Centring uses the measured layout box, not the ink of the letters.
    host::TextLayout layout(host::AttributedText::plain(text, a), host::TextLayoutOptions{});
    c.drawText(layout, {cx - layout.size().width / 2, cy - layout.size().height / 2}, paint);
}

ImageArt gameBoxArt(GameBox box, std::function<void(host::Canvas&)> inside) {
    // The box stands upright (half) or on its side (wide) in a picture with clear sides; the
    // inside art keeps its own size, laid along the box's foot (half) or across its middle (wide).
    const ui::GameBoxSize size = box.width > 2 * box.height ? ui::GameBoxSize::wide : ui::GameBoxSize::half;
    // Solved so that the margin is the wanted share of the whole picture, not of the box: with a
    // share of 0.1 and a width of 270 it is 270 * 0.1 / 0.8 = 33.75, a tenth of 337.5. The share
    // must stay below one half.
    const double margin = box.width * ui::gameBoxSideMargin(size) / (1 - 2 * ui::gameBoxSideMargin(size));
    const double pictureWidth = box.width + 2 * margin;
    const double pictureHeight = pictureWidth / ui::gameBoxAspectRatio(size);
    const double insideTop =
        size == ui::GameBoxSize::half ? pictureHeight - box.height : (pictureHeight - box.height) / 2;
    return {pictureWidth, pictureHeight,
            [box, margin, pictureHeight, insideTop, inside = std::move(inside)](host::Canvas& c) {
                const double w = box.width, h = pictureHeight;
                c.save();
                c.translate(margin, 0);
                const auto lid = host::Path::roundedRect({0, 0, w, h}, 14, true);
                if (box.body)
                    c.fill(lid, vertical(box.body->first, box.body->second, 0, h));
                // The outer save holds the lid clip, the inner one only the shift for `inside`, so
                // the band and seam are clipped too but still start at the lid's top.
                c.save();
                c.clip(lid);
                c.save();
                c.translate(0, insideTop);
                inside(c);
                c.restore();
                c.fillRect({0, 0, w, 10}, host::Rgba::white(box.sheen));
                if (box.seam)
                    c.fillRect({0, 10, w, 2}, host::Rgba::black(0.18f));
                c.restore();
                // Insetting by half the line width keeps the rim within the lid.
                c.stroke(host::Path::roundedRect({0.75, 0.75, w - 1.5, h - 1.5}, 14, true),
                         host::Rgba::white(0.22f), {.lineWidth = 1.5});
                c.restore();
            }};
}

bool writeImageArt(const std::filesystem::path& file, const ImageArt& art) {
    // Fractions of a pixel are cut off.
    host::ImageSurface image(static_cast<int>(art.width * art.scale),
                             static_cast<int>(art.height * art.scale));
    host::Canvas canvas(image, art.scale);
    art.draw(canvas);
    // Asset names may contain folders, as in "CoverImages/CoverImage1".
    std::filesystem::create_directories(file.parent_path());
    if (!image.writePng(file)) {
        std::fprintf(stderr, "could not write %s\n", file.c_str());
        return false;
    }
    return true;
}

bool writeImageArt(const std::filesystem::path& bundle, const std::vector<ui::ImageAsset>& assets,
                   const ImageArtCatalogue& art) {
    // Stops at the first failure; pictures written before it stay on disk. Art without a matching
    // asset is not drawn.
    for (const ui::ImageAsset& asset : assets) {
        const auto it = art.find(std::string(asset.name));
        if (it == art.end()) {
            std::fprintf(stderr, "no art for %s\n", std::string(asset.name).c_str());
            return false;
        }
        const char* ending = it->second.scale == 2 ? "@2x.png" : ".png";
        if (!writeImageArt(bundle / (std::string(asset.name) + ending), it->second))
            return false;
    }
    return true;
}

} // namespace tools::uigallery
